/*
 * Wires a fighter to its scene object and tears that wiring down again. Describe lists which
 * members are filled from outside and whether they may be missing; OnCreate then finds the
 * remaining parts, claims the attack boxes and subscribes to the animation events. Activation and
 * deactivation mirror each other: they add the fighter to the match or remove it, and switch its
 * pet and emblem along with it. The lookups at the end tell the other code which AI or control
 * pad, if any, drives this fighter.
 */
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TweenPosition.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundSource.h"
#include "engine/collision/BoxCollider.h"
#include "engine/particles/Particles.h"
#include "fighter/AttackBox.h"
#include "fighter/BaseCharEvent.h"
#include "fighter/BaseCharacter.h"
#include "fighter/BodyLook.h"
#include "fighter/controls/AnalogControlV2Right.h"
#include "fighter/controls/CharController.h"
#include "fighter/pets/BasePet.h"
#include "match/GameManager.h"
#include "match/effects/AutoDisable.h"
#include "match/effects/Emblem.h"
#include "match/effects/HairTrail.h"
#include "match/effects/MediumCharge.h"
#include "match/tutorial/TutorialManager.h"
#include "skills/ai/AIController.h"

REGISTER_BEHAVIOUR(BaseCharacter);

namespace {
constexpr float kTeleportMarkSeconds = 0.5f, kUltiChargeShare = 0.75f;
}

void BaseCharacter::Describe(Fields& fields) {
    DescribeBody(fields);
    DescribeSkills(fields);
    DescribeLooks(fields);
    OPTIONAL_FIELDS(teamId, setCamTargetOnSpawn, ignoreRangeRestriction, hasMultiExcuse, canMove, canMoveY, anchorX);
    OPTIONAL_FIELDS(hasClassDebuff, debuffDurationMult, canBeFear, causesFearShortRange, canBeHooked, canBacktrack);
    ACTIONS(PlayAnimWin, LoseUlti, CancelAllToIdle, OnFinishTwnScaleTransMesh, TeleportTo);
    ACTIONS(SetHealth, SetMana, SetUltiCharge);
}

void BaseCharacter::DescribeBody(Fields& fields) {
    // The rest of the class uses bone_hip without a null check, in OnStart and OnLateFrame for
    // instance, so it has to be required.
    REQUIRED_FIELDS(hitBoxStand, hitBoxKnockdown, bone_hip);
    // animator, hitBox and attackBoxes may be left out because FindParts searches the object for
    // them.
    OPTIONAL_FIELDS(animator, modelContainer, hitBox, flyHitBoxOffset, charGap, switchTopY);
    OPTIONAL_FIELDS(attackBoxes, abHeavyAttack, hasAttackHeavyT, meleeReach, objWeapon);
    OPTIONAL_FIELDS(voiceType, voicePitch, isFemale);
}

void BaseCharacter::DescribeSkills(Fields& fields) {
    OPTIONAL_FIELDS(hardPoint_throw, hardPoint_kame, hardPoint_disc, hardPoint_bomb, hardPoint_ulti);
    OPTIONAL_FIELDS(hardPoint_throw_T, hardPoint_kame_T, hardPoint_bomb_T);
    OPTIONAL_FIELDS(mount_handLeft, mount_handRight, mount_bellyFront, mount_headOver, singleThrowHand);
    OPTIONAL_FIELDS(instantTracking, trackingSpeed, trackingRecoverSpeed, maxTrackAngle, maxDownwardTrackAngle);
    OPTIONAL_FIELDS(beamAimRot, scatterAimRot, isBeamAimFromCharge, acChargeUp);
    OPTIONAL_FIELDS(delayOffFxPostLaunch, forceEffectPreLaunch, effect_preSpiritBomb, effect_preMiniKame);
    OPTIONAL_FIELDS(transSkillSlots, canUltiOnlyOnce, canBeDisruptedOnTrans, canHitEthereal);
}

void BaseCharacter::DescribeLooks(Fields& fields) {
    // OnCreate stops effectDash and effectFocus unchecked, and FindParts reads a sound source from
    // effectFocus, so neither may become optional without adding guards there.
    REQUIRED_FIELDS(look, bodyParticleContainer, effectDash, effectFocus);
    OPTIONAL_FIELDS(mainColor, effectFly, aliveParticles, effectCarried, effectWeaponReturn, mount_face, winTweens);
    OPTIONAL_FIELDS(effectMiniShield, posMiniShieldStand, posMiniShieldFly, hair, hairStickClips);
    OPTIONAL_FIELDS(transMesh, oriMesh, meshRenderersT, effectTransBuff, trueFormHaloName);
    OPTIONAL_FIELDS(prefabEffectSlash, effectSlashContainer, slashT_particle);
    OPTIONAL_FIELDS(prefabTransMeleeSlash, attackSlashesTContainer, modAttackSlashScale);
}

void BaseCharacter::OnCreate() {
    initAINotice();
    // Has to come before the loop over attackBoxes, which it may fill, and before ListenToClips,
    // which needs the animator it finds.
    FindParts();
    for (const Ref<AttackBox>& box : attackBoxes) box->SetOwner(this);
    if (abHeavyAttack) abHeavyAttack->SetOwner(this);
    effectDash->Stop();
    effectFocus->Stop();
    ListenToClips();
    CreateSlashTrails();

    // Created under the fighter's parent, as a sibling, so the mark does not move with the
    // fighter. For the same reason CleanUpProperties has to destroy it explicitly.
    teleportProjTarget = SceneObject::Create("TeleportTarget", Object()->Parent());
    teleportProjTarget->Add<AutoDisable>()->SetLifeTime(kTeleportMarkSeconds);
    teleportProjTarget->SetActive(false);
    // Scales the configured rate once per created fighter: a rate of 1 becomes 0.75. Running this
    // again on the same object would shrink it further.
    ultiChargeAddRate *= kUltiChargeShare;
}

void BaseCharacter::FindParts() {
    // The starting rotation and the two starting positions below are saved here, before play can
    // move these parts.
    if (modelContainer) oriModelRot = modelContainer->LocalRotation();
    asFocus = effectFocus->Get<SoundSource>();
    if (asFocus) {
        // Both lines are needed: one keeps the sound from starting with the effect, the other ends
        // it if it already plays. UseMiniShield starts it by hand.
        asFocus->playOnActivate = false;
        asFocus->Stop();
    }

    // An assigned animator wins over the search. One of the two has to succeed, since the next
    // line uses the result unchecked.
    if (!animator) animator = Object()->GetInChildren<Animator>();
    oriAnimatorPos = animator->Object()->LocalPosition();
    twnFly = animator->Get<TweenPosition>();

    // The object needs a child with exactly this name, because its position is read without a
    // check. The Animator inside it is optional.
    animChargeContainer = Object()->Find("AnimCharge");
    oriAnimChargeContainerPos = animChargeContainer->LocalPosition();
    animatorCharge = animChargeContainer->GetInChildren<Animator>();
    if (animatorCharge) animatorCharge->SetEnabled(false);

    // Searches only when no box was assigned, so a hand-made list is taken as complete and boxes
    // left out of it get no owner in OnCreate.
    if (attackBoxes.empty()) attackBoxes = Object()->GetAllInChildren<AttackBox>();
    if (!hitBox) hitBox = Get<BoxCollider>();
}

void BaseCharacter::ListenToClips() {
    BaseCharEvent& bce = *animator->Get<BaseCharEvent>();
    // The handler takes whatever values the event carries, so one helper serves events with
    // different arguments. Each handler's parameters must still fit those of its event.
    const auto listen = [this](auto& event, auto handler) {
        event.Connect(this, [this, handler](auto... values) { (this->*handler)(values...); });
    };
    listen(bce.onAttack, &BaseCharacter::onAttack);
    listen(bce.onFinish1Throw, &BaseCharacter::onFinish1Throw);
    listen(bce.onFinishKameFire, &BaseCharacter::onFinishKameFire);
    listen(bce.onFire, &BaseCharacter::onFire);
    listen(bce.onKnockdownStart, &BaseCharacter::onKnockdownStart);
    listen(bce.onBlockEnd, &BaseCharacter::onBlockEnd);
    listen(bce.onLaunchBombFinish, &BaseCharacter::OnAnimLaunchBombFinish);
    listen(bce.onFireSkillFinish, &BaseCharacter::OnFireSkillFinish);
    listen(bce.onStartEffectSlash, &BaseCharacter::onStartEffectSlash);
    listen(bce.onFinishEffectSlash, &BaseCharacter::onFinishEffectSlash);
    listen(bce.onForceFireSkill, &BaseCharacter::onForceFireSkill);
    listen(bce.onStopBeamFollow, &BaseCharacter::onStopBeamFollow);
}

void BaseCharacter::OnStart() {
    targetDashPos = Position();
    centerBone = bone_hip;
}

void BaseCharacter::OnActivate() {
    SetCompanionsActive(true);
    // Joins the match only once spawned. The instance is checked too, since activation can happen
    // while there is no match.
    if (spawned && GameManager::instance()) GameManager::instance()->AddChar(this);
    if (hair) hair->ps->Play();
}

void BaseCharacter::OnDeactivate() {
    // Clears a switch in progress; otherwise TakeHit would keep ignoring hits and OnFrame could go
    // on flying the fighter out after it is activated again.
    isSwitching = 0;
    // The routines that would clear these have just died with the object.
    isReleasingMedium = isPlayingTrueFormAnim = false;
    if (spawned && GameManager::instance()) GameManager::instance()->RemoveChar(this);
    SetCompanionsActive(false);
}

// Either companion may be absent, in which case it is skipped.
void BaseCharacter::SetCompanionsActive(bool active) {
    if (myPet) myPet->SetActive(active);
    if (objEmblem) objEmblem->SetActive(active);
}

// Destroys the objects that the fighter made or holds outside its own care. Null entries are
// skipped, but the references are not cleared, so they should not be used afterwards.
void BaseCharacter::CleanUpProperties() {
    const auto destroy = [](const Ref<SceneObject>& object) {
        if (object) object->Destroy();
    };
    for (const Ref<SceneObject>& slash : attackSlashesT) destroy(slash);
    destroy(attackSlashesTContainer);
    destroy(teleportProjTarget);
    for (const auto& [key, charge] : mediumCharges) {
        // The map holds components, so the object that carries the charge is what gets destroyed.
        if (charge) destroy(charge->Object());
    }
}

// Looks the record up by the object's name, so renaming the object changes which configuration it
// reads.
Json BaseCharacter::HeroRecord() const { return ConfigManager::CONFIG_CHARACTERS[Name()]; }

// Returns the first AI whose target character is this one, or null when neither controls it.
// Unlike the activation methods, it requires a GameManager instance.
Ref<AIController> BaseCharacter::DrivingAI() const {
    for (const Ref<AIController>& ai : {GameManager::instance()->aiCtrl, GameManager::instance()->aiCtrl2}) {
        if (ai && ai->targetBC() == this) return ai;
    }
    return nullptr;
}

// Null for a fighter that is not the player's, and also while no controller exists, so callers
// must check the result.
Ref<AnalogControlV2Right> BaseCharacter::PlayerPad() const {
    const Ref<CharController>& controller = GameManager::instance()->charCtrl;
    return isPlayer && controller ? controller->actrlRightV2 : nullptr;
}

void BaseCharacter::ReportIfPlayer(TutorialAction action) const {
    if (isPlayer) TutorialManager::OnFinishAction(action);
}
