/*
 * Takes a charged skill from release to launch. ReleaseMedium starts a routine that settles
 * cooldown and shot data, waits through any cast time and then calls Fire. Depending on the skill,
 * the projectile leaves at once, on the clip's event through onFire, or at the end of the clip
 * through OnFireSkillFinish. Throw skills repeat the whole path: onFinish1Throw releases again
 * while _queuedSkillFireTimes is above 0. isReleasingMedium guards against a second release and is
 * cleared by CleanUpFireSkill.
 */
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "fighter/BaseCharacter.h"
#include "fighter/pets/BasePet.h"
#include "match/effects/HairTrail.h"
#include "match/effects/MediumCharge.h"
#include "match/tutorial/TutorialManager.h"
#include "skills/BombTarget.h"
#include "skills/SkillProjectile.h"

namespace {
constexpr float kFramesBeforeCast = 1.5f, kDragonCooldownFactor = 2.2f, kShortVolleyCastShare = 0.33f;
/// Any charge time above 0 lets a hit cancel the volley.
constexpr float kVolleyChargeTime = 0.01f;
}  // namespace

void BaseCharacter::ReleaseMedium(bool autoAim) {
    isAutoAim = autoAim;
    if (isReleasingMedium || (skillDataSmall->requireWeapon && IsWeaponAway())) return;
    releaseRoutine = Run(_ReleaseMedium());
}

Routine BaseCharacter::_ReleaseMedium() {
    const Shot shot = BeginRelease();
    co_await Wait::Seconds(kFramesBeforeCast * Time::Delta());

    if (const float castTime = CastTime(shot); castTime > 0) {
        PlayCastPose();
        // Follows the speed of the animation: a cast time of 0.6 at animator speed 2 waits 0.3
        // seconds.
        co_await Wait::Seconds(castTime / animator->speed);
        // If the flag was cleared during the wait, the release has been called off and nothing is
        // fired.
        if (!isReleasingMedium) co_return;
    } else if (At(forceEffectPreLaunch, _SelectedSkillSlot)) {
        PlayPreLaunchEffects();
    }
    Fire(shot);
}

BaseCharacter::Shot BaseCharacter::BeginRelease() {
    const SkillData& skill = *skillDataSmall;
    isChargingMedium = false;
    castTimeLasted = 0;
    FadeChargeSound();
    TrackMedium();
    // Throws are left out because their multiplier decides how many shots are fired.
    if (isInstantMax() && !IsEquipped("throw")) SetTotalMedChargeMult(skill.maxMult);
    // Being electrified comes first and removes the cooldown; otherwise a dragonborn's kame with a
    // cooldown of 5 gets 11. It is added here, before the cast, and not at launch.
    const float cooldownFactor = isElectrified ? 0 : isDragonborn && IsEquipped("kame") ? kDragonCooldownFactor : 1;
    AddSkillCooldown(skill.id, skill.cooldown * cooldownFactor);
    isReleasingMedium = true;

    Shot shot;
    if (IsEquipped("throw")) {
        shot = TakeVolleyShot();
    } else {
        if (IsEquipped("kame")) TutorialManager::OnFinishAction(TutorialAction::FireSkill2Quick);
        if (IsEquipped("bomb")) TutorialManager::OnFinishAction(TutorialAction::FireSkill3Quick);
        spreads.clear();
        // -1 means that no volley is running, while 0 means that its last shot is under way.
        SetRemainingKiblastShots(-1);
    }
    HidePowerIndicator();
    if (skill.isTeleport) MarkTeleport();
    return shot;
}

BaseCharacter::Shot BaseCharacter::TakeVolleyShot() {
    // Switches between hands 0 and 1 on each shot, unless singleThrowHand fixes one.
    lastHandIndex = singleThrowHand >= 0 ? singleThrowHand : 1 - lastHandIndex;
    // Read before the counter changes below, since it tells a follow-up shot from the first.
    const Shot shot{lastHandIndex, _queuedSkillFireTimes > 0};
    if (shot.isQueued) {
        SetRemainingKiblastShots(_queuedSkillFireTimes - 1);
    } else {
        currentMediumChargeTime = kVolleyChargeTime;
        TutorialManager::OnFinishAction(TutorialAction::FireSkill1Quick);
        if (_totalMedChargeMult > 2) TutorialManager::OnFinishAction(TutorialAction::FireSkill1Full);
        // A multiplier of 3.6 rounds to 4 shots: this one and 3 more.
        SetRemainingKiblastShots(RoundToInt(_totalMedChargeMult) - 1);
        // Must run before the multiplier is reset, as both the number of pitches and their width
        // depend on it. After the reset each shot flies at strength 1, so charge buys shots and
        // not power.
        spreads = GetSpreads();
        SetTotalMedChargeMult(1);
    }
    if (isPlayer && TutorialManager::IsTutorialOn() && _queuedSkillFireTimes > 1) queuedForTutFireSkill1 = true;
    return shot;
}

void BaseCharacter::SetRemainingKiblastShots(int shots) {
    _queuedSkillFireTimes = shots;
    SetAnimatorInteger("queuedSkillFireTimes", shots);
}

std::vector<int16_t> BaseCharacter::GetSpreads() const {
    const Vec3 origin = currentHardPoint->Position();
    // A spread of 2 with 1 per multiplier gives 4 at a multiplier of 3.
    const float spread = skillDataSmall->spread + (_totalMedChargeMult - 1) * skillDataSmall->spreadPerMult;
    std::vector<int16_t> pitches;
    while (Count(pitches) < RoundToInt(_totalMedChargeMult)) {
        pitches.push_back(SkillProjectile::CalcSpreadRotationShort(origin, AimFrom(origin), spread, true));
    }
    return pitches;
}

void BaseCharacter::MarkTeleport() {
    teleportProjTarget->SetPosition(oriFirePos);
    teleportProjTarget->SetActive(true);
    if (objBombTarget && skillDataSmall->castTime > 0) objBombTarget->PlayAnimDropDelay(skillDataSmall->castTime);
    if (skillDataSmall->carryOwner) PrepTeleportToSkill(Flat(oriFirePos), skillDataSmall);
}

// Only the first shot of a volley has a cast. With at most one more shot to follow, it takes a
// third of the time: 0.6 becomes about 0.2 seconds.
float BaseCharacter::CastTime(Shot shot) const {
    if (shot.isQueued) return 0;
    const bool isShortVolley = IsEquipped("throw") && _queuedSkillFireTimes <= 1;
    return skillDataSmall->castTime * (isShortVolley ? kShortVolleyCastShare : 1);
}

void BaseCharacter::PlayCastPose() {
    if (const Vec3 offset = skillDataSmall->prelaunchOffset; !Near(offset, Vec3(0))) {
        // Makes the projectile early so it can be moved by the offset and seen during the cast;
        // UseSkillMedium then launches this same one.
        CreateSkillMediumProjectile();
        if (skillMediumProjectile) skillMediumProjectile->Object()->Move(offset);
    }
    PlayPreLaunchEffects();
    ResetAnimatorTrigger("FireSkill");
    SetAnimatorTrigger("FireSkillPre");
}

void BaseCharacter::PlayPreLaunchEffects() {
    for (const Ref<MediumCharge>& charge : mediumCharge) charge->PlayEffectPreLaunch();
}

void BaseCharacter::Fire(Shot shot) {
    const SkillData& skill = *skillDataSmall;
    SetAnimatorInteger("FireSkillIndex", shot.hand);
    if (animatorCharge) animatorCharge->SetInteger("FireSkillIndex", shot.hand);
    // Electrified fighters have no finishing pose. Where the skill scales it, a time of 0.5 at a
    // multiplier of 3 becomes 1.5.
    const float poseFactor = isElectrified ? 0 : skill.isFireFinishingTimeMult ? _totalMedChargeMult : 1;
    currentFireFinishingTime = skill.fireFinishingTime * poseFactor;
    isBreakingFireFinishingTime = false;
    ReportIfPlayer(TutorialAction::UseSpecialAbility);

    // Skills that spawn at the end of the clip skip both launch and clean-up here, so
    // isReleasingMedium stays set until OnFireSkillFinish.
    if (!skill.spawnProjOnAnimFinish) {
        ResetAnimatorTrigger("FireSkillDone");
        SetAnimatorTrigger("FireSkillPre");
        SetAnimatorTrigger("FireSkill");
        if (skill.waitForFireEvent) {
            // Kept aside because the charge is ended below, before the clip's event calls onFire.
            queuedMult = RoundToInt(_totalMedChargeMult);
        } else {
            UseSkillMedium(_totalMedChargeMult, nullptr, nullptr);
        }
        CleanUpFireSkill();
    }
    if (hair) hair->SetCharging(false);
}

void BaseCharacter::CleanUpFireSkill() {
    EndCharge();
    isReleasingMedium = false;
    if (!usedTransSkill && canUltiOnlyOnce && IsTrueFormSlot(_SelectedSkillSlot)) LoseUlti();
}

void BaseCharacter::onFire(int index) {
    if (!skillDataSmall->waitForFireEvent) return;
    if (IsEquipped("throw") && !(myPet && myPet->hardPoint_throw)) {
        const int hand = singleThrowHand >= 0 ? singleThrowHand : index;
        // Hand 0 is the right one and any other value the left. A pet with its own throwing point
        // keeps the hard point where it is.
        currentHardPoint->SetPosition((hand != 0 ? mount_handLeft : mount_handRight)->Position());
    }
    UseSkillMedium(static_cast<float>(queuedMult), nullptr, nullptr);
}

void BaseCharacter::onFinish1Throw() {
    if (_queuedSkillFireTimes > 0) {
        SetAnimatorTrigger("UseThrow");
        // The new release takes one off the counter, so the chain ends when it reaches 0.
        return ReleaseMedium(isAutoAim);
    }
    SetRemainingKiblastShots(-1);
    if (queuedForTutFireSkill1) TutorialManager::OnFinishAction(TutorialAction::FireSkill1Full);
}

void BaseCharacter::onFinishKameFire() {
    // With a finishing time above 0 the pose has to last, so the trigger is not set here.
    if (skillDataSmall->fireFinishingTime <= 0) SetAnimatorTrigger("FireSkillDone");
}

void BaseCharacter::OnFireSkillFinish(int index) {
    // The clip event can arrive for any skill; a negative index, or a skill that has already
    // launched by another path, is ignored.
    if (index < 0 || !skillDataSmall->spawnProjOnAnimFinish) return;
    ResetAnimatorTrigger("FireSkillDone");
    SetAnimatorTrigger("FireSkill");
    UseSkillMedium(_totalMedChargeMult, nullptr, nullptr);
    CleanUpFireSkill();
}

// Goes straight to the launch at strength 1, without charge, cast or cooldown, and the skill stays
// equipped afterwards.
void BaseCharacter::onForceFireSkill(const std::string& skillId) {
    Log::Info("forcefire: " + skillId);
    EquipSmallSkill(skillId);
    UseSkillMedium(1, nullptr, nullptr);
}
