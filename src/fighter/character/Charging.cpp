/*
 * Runs the charge of the selected skill from the first payment of mana to its end or cancellation.
 * StartChargingMedium checks the conditions and sets currentMediumChargeTime to 0; AdvanceSkill
 * then holds the aim and lets BuildCharge turn time and mana into a multiplier. A charge time of
 * -1 means that no charge is under way, and EndCharge restores it. SetTotalMedChargeMult spreads
 * each new level to the charge effects, the indicator, the bomb marker and the pet.
 */
#include "data/ConfigManager.h"
#include "data/HeroStats.h"
#include "data/PoolManager.h"
#include "engine/Engine.h"
#include "engine/animation/TweenAlpha.h"
#include "engine/audio/SoundSource.h"
#include "engine/render/Sprite.h"
#include "fighter/BaseCharacter.h"
#include "fighter/controls/CharController.h"
#include "fighter/pets/BasePet.h"
#include "match/GameManager.h"
#include "match/audio/AudioManager.h"
#include "match/camera/CameraFollow.h"
#include "match/effects/HairTrail.h"
#include "match/effects/MediumCharge.h"
#include "match/hud/CharHud.h"
#include "match/hud/PowerMult.h"
#include "skills/BombTarget.h"
#include "skills/SkillProjectile.h"

namespace {
constexpr float kDiscount = 0.5f, kFastChargeFactor = 20;
constexpr float kThrowChargeVolume = 0.2f, kChargeSoundFade = 0.2f;

/// Before its set piece is released, the device makes the copies that it will draw both at full size and shrunk.
void MakeSetPieceAhead(const SkillData& skill) {
    const Ref<SceneObject> original = PoolManager::GetTemplate("Prefabs/Effects/" + skill.id);
    // A skill without a template, or whose template has no projectile, needs no copies and is
    // passed over.
    const Ref<SkillProjectile> projectile = original ? original->Get<SkillProjectile>() : nullptr;
    if (!projectile) return;
    for (const Ref<Sprite>& sprite : projectile->madeWholeAhead) {
        if (sprite) sprite->MakeAhead(1);
    }
}
}  // namespace

// Every check comes before the first change of state, so a refused charge costs no mana. The two
// grounds for a discount do not add up: a cost of 40 falls to 20 with one or both.
void BaseCharacter::StartChargingMedium() {
    isLackOfMana = false;
    if (!IsAbleToCharge()) return;
    const float cost = ManaCost(*skillDataSmall) * (IsSlotDiscounted() || isElectrified ? kDiscount : 1);
    // The excuse skips the stun, cooldown and mana checks, but the cost is still taken below.
    if (!hasMultiExcuse) {
        if (isStunned() || _queuedSkillFireTimes > 0 || isControlBlocked(false)) return;
        if (CheckSkillCoolingDown(skillDataSmall->id)) return;
        if (_mana < cost) return ShowWarningMana();
    }
    if (!IsTypeOpen()) return;

    if (myPet && IsEquipped("throw")) myPet->RefreshScatterAnimRot();
    isChargingMedium = true;
    if (skillDataSmall->isUlti) MakeSetPieceAhead(*skillDataSmall);
    RefreshMediumChargePos();
    if (instantTracking) ResetAim();
    AddMana(-cost);
    // Zero opens the charge for BuildCharge, which ignores negative times.
    currentMediumChargeTime = 0;
    PlayChargePose();
    for (const Ref<MediumCharge>& charge : mediumCharge) charge->StartCharging();
    SetTotalMedChargeMult(1);

    const Ref<CharController>& controller = GameManager::instance()->charCtrl;
    // Setting the time to its maximum along with the multiplier leaves BuildCharge nothing to add,
    // so no further mana is drained.
    if (isPlayer && controller && controller->IsEnabled() && isInstantMax()) {
        currentMediumChargeTime = mediumChargeMaxTime = FullChargeTime();
        SetTotalMedChargeMult(skillDataSmall->maxMult);
    }
}

// When the pet does the aiming, it must be in view of the camera and on its feet. The distance to
// the enemy does not matter once the enemy is dead or the restriction is lifted.
bool BaseCharacter::IsAbleToCharge() const {
    if (IsPetAiming()) {
        const bool isOutOfSight = CameraFollow::IsOutsideCamHorizontal(Flat(myPet->Position()), petOutsideCamOffset);
        if (isOutOfSight || myPet->isKnockdown()) return false;
    }
    // A frozen fighter's clips stand still, so its cast would never end.
    if ((skillDataSmall->requireWeapon && IsWeaponAway()) || isKnockdown() || IsFrozen()) return false;
    return ignoreRangeRestriction || bcEnemy->isDead || DistanceToEnemy() <= GameManager::maxCharDistance;
}

// Each flag closes one type only, so a skill that is none of the three passes.
bool BaseCharacter::IsTypeOpen() const {
    return (canSkill0 || !IsEquipped("throw")) && (canSkill1 || !IsEquipped("kame")) &&
           (canSkill2 || !IsEquipped("bomb"));
}

// Needs upgradeStats to be set and to hold a Spell entry. For example, 20 mana with 3 added and a
// rate of -0.1 costs 20 * (1 - 0.3) = 14.
float BaseCharacter::ManaCost(const SkillData& skill) const {
    const float spellUpgrade = heroStats->upgradeStats.value().addedValues.at(HeroStatId::Spell);
    return skill.mana * (1 + spellUpgrade * ConfigManager::spellUpgradeManaRate);
}

bool BaseCharacter::IsSlotDiscounted() const {
    return (isBiohazard && _SelectedSkillSlot == 2) || (isDragonborn && _SelectedSkillSlot == 1);
}

bool BaseCharacter::isInstantMax() const {
    return (isDragonborn && IsEquipped("kame")) || (isBiohazard && IsEquipped("bomb")) || isElectrified ||
           skillDataSmall->isInstantMax;
}

// The multiplier starts at 1, so only the part above it takes time: a maximum of 5 at 2 per second
// takes 2 seconds. multPerSec must not be zero.
float BaseCharacter::FullChargeTime() const { return (skillDataSmall->maxMult - 1) / skillDataSmall->multPerSec; }

void BaseCharacter::PlayChargePose() {
    ResetAnimatorTriggers({"FireSkillPre", "FireSkill", "CancelCharging"});
    const std::string& type = skillDataSmall->type;
    // Builds the trigger from the type, so "kame" raises "UseKame". The type must not be empty,
    // because substr(1) throws on an empty string.
    SetAnimatorTrigger("Use" + ToUpper(type.substr(0, 1)) + type.substr(1));
    if (hair && type == "kame") hair->SetCharging(true);
    if (!acChargeUp || type == "disc" || type == "ulti") return;
    asChargeUp = PlaySound({acChargeUp});
    if (asChargeUp && type == "throw") asChargeUp->volume = kThrowChargeVolume;
}

// The aim is held before the charge grows, so the laser and the pet's size show the level of the
// previous step. The maximum time is worked out anew each time, as it depends on the current skill
// data.
void BaseCharacter::AdvanceSkill(float dt) {
    mediumChargeMaxTime = FullChargeTime();
    if (!isReleasingMedium) {
        targetPetScalee = Vec3(1);
        if (_totalMedChargeMult > 0) HoldCharge();
        if (canChargeSkill) BuildCharge(dt);
    }
    if (isReleasingMedium || _queuedSkillFireTimes >= 0) SyncHipRotation();
    if (currentFireFinishingTime.Expires(dt)) {
        SetAnimatorTrigger("FireSkillDone");
        onStopBeamFollow();
    }
}

void BaseCharacter::HoldCharge() {
    const float maxMult = skillDataSmall->maxMult;
    // At level 3 of 5 the share is 0.5, which makes an aiming pet 1.5 times its size. The test
    // avoids dividing by zero for a skill that has no levels above 1.
    const float chargeShare = maxMult > 1 ? (_totalMedChargeMult - 1) / (maxMult - 1) : 0;
    FaceTarget(Flat(_targetFirePos));
    if (isPlayer) ShowAimLaser(chargeShare);
    TrackMedium();
    if (IsPetAiming()) targetPetScalee = Vec3(1 + chargeShare);
}

// Lack of mana pauses the charge at its present level instead of cancelling it.
void BaseCharacter::BuildCharge(float dt) {
    if (currentMediumChargeTime < 0 || currentMediumChargeTime >= mediumChargeMaxTime) {
        // Leaves -1 untouched, but trims a time that exceeds a maximum which has since become
        // shorter.
        currentMediumChargeTime = std::min(currentMediumChargeTime, mediumChargeMaxTime);
        return;
    }
    const SkillData& skill = *skillDataSmall;
    const float share = isElectrified ? 0 : IsSlotDiscounted() ? kDiscount : 1;
    // Mana drains with real time, not with the charging speed, so a fast charge also pays for far
    // fewer steps. A cost of 10 at 2 levels per second and a rate of 0.5 takes 1 mana per 0.1
    // seconds.
    const float drain = dt * ManaCost(skill) * skill.multPerSec * ConfigManager::MediumChargeManaRate * share;
    isLackOfMana = _mana < drain;
    if (isLackOfMana) return ShowWarningMana();

    const float speed = isElectrified || (isDragonborn && IsEquipped("kame")) ? kFastChargeFactor : 1;
    currentMediumChargeTime = std::min(currentMediumChargeTime + speed * dt, mediumChargeMaxTime);
    AddMana(-drain);
    // The product can fall a hair short of the last step.
    const bool isFull = currentMediumChargeTime == mediumChargeMaxTime;
    SetTotalMedChargeMult(isFull ? skill.maxMult : currentMediumChargeTime * skill.multPerSec + 1);
}

// Only whole levels count: 2.9 is still level 2. That is why BuildCharge passes maxMult itself at
// the end, as 4.9999 would be cut to 4. Zero hides the indicator, and while shots are queued the
// indicator and the bomb marker keep their last level.
void BaseCharacter::SetTotalMedChargeMult(float mult) {
    _totalMedChargeMult = std::floor(mult);
    for (const Ref<MediumCharge>& charge : mediumCharge) {
        charge->SetChargeMult(_totalMedChargeMult, skillDataSmall->maxMult);
    }
    if (_totalMedChargeMult <= 0) {
        HidePowerIndicator();
    } else if (_queuedSkillFireTimes <= 0) {
        if (const Ref<PowerMult>& indicator = GameManager::instance()->uiPowerMult; isPlayer && indicator) {
            indicator->Show(skillDataSmall->type);
            indicator->SetLevel(RoundToInt(_totalMedChargeMult));
        }
        if (objBombTarget && IsEquipped("bomb")) objBombTarget->SetMult(_totalMedChargeMult);
    }
    if (myPet) myPet->SetSkillCharge(_totalMedChargeMult);
}

void BaseCharacter::HidePowerIndicator() {
    if (const Ref<PowerMult>& indicator = GameManager::instance()->uiPowerMult; isPlayer && indicator)
        indicator->Hide();
}

void BaseCharacter::ShowWarningMana() {
    // A warning that is still playing is left to finish; restarting it on every starved step would
    // hold it at its beginning.
    if (!isPlayer || !hud || !hud->twnAlpha_manaWarning || hud->twnAlpha_manaWarning->IsEnabled()) return;
    hud->twnAlpha_manaWarning->Restart();
    hud->twnAlpha_manaWarningT->Restart();
}

// Gives back none of the mana spent. The projectile is taken out of the member before it is
// disabled, so TrackMedium can no longer move it.
void BaseCharacter::CancelMedium() {
    isChargingMedium = false;
    SetAnimatorTrigger("CancelCharging");
    FadeChargeSound();
    SetRemainingKiblastShots(-1);
    EndCharge();
    if (const Ref<SkillProjectile> unused = std::exchange(skillMediumProjectile, nullptr)) unused->Disable();
    ResetSkillTriggers();
    if (objBombTarget && objBombTarget->isTracking) objBombTarget->Hide();
    if (hair) hair->SetCharging(false);
}

// Goes further than CancelMedium by also stopping a release in progress and the finishing time of
// a shot. A charge that has only just begun, at time 0, is cancelled too.
void BaseCharacter::CancelAllCharging() {
    if (currentMediumChargeTime >= 0) CancelMedium();
    SetRemainingKiblastShots(-1);
    SetTotalMedChargeMult(0);
    isReleasingMedium = false;
    releaseRoutine.Stop();
    if (currentFireFinishingTime.IsRunning()) {
        currentFireFinishingTime = 0;
        isBreakingFireFinishingTime = true;
    }
    ResetSkillTriggers();
}

// The time of -1 stops BuildCharge, and the multiplier of 0 stops HoldCharge and hides the
// indicator.
void BaseCharacter::EndCharge() {
    for (const Ref<MediumCharge>& charge : mediumCharge) charge->StopCharging();
    currentMediumChargeTime = -1;
    SetTotalMedChargeMult(0);
}

void BaseCharacter::FadeChargeSound() {
    // Emptying the member first means that a second call finds no sound and does nothing.
    if (const Ref<SoundSource> sound = std::exchange(asChargeUp, nullptr)) {
        AudioManager::FadeOut(sound, kChargeSoundFade);
    }
}

void BaseCharacter::ResetSkillTriggers() {
    ResetAnimatorTriggers({"UseKame", "UseThrow", "UseBomb", "UseUlti", "FireSkill", "Attack"});
}
