/*
 * Drives the fighter's animator and passes parameters, states and layer refreshes on to the pet,
 * if there is one. Floats, integers, booleans and triggers all end in SetAnimatorFloat, where a
 * trigger is 1 when raised and 0 when reset. While the animator is inactive, parameter and state
 * changes are dropped for fighter and pet alike. Playback speed is the product of a stored base
 * speed, a debuff rate and the frozen factor.
 */
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "fighter/BaseCharacter.h"
#include "fighter/Emitters.h"
#include "fighter/pets/BasePet.h"
#include "match/tutorial/TutorialAction.h"

namespace {
// The frozen speed is tiny but not zero, and it also slows whatever scales with animator->speed,
// such as the return of the hips and of the aim.
constexpr float kFrozenSpeed = 0.0001f, kHipReturnRate = 30, kDanglingLegsWeight = 0.6f;
}  // namespace

const std::vector<std::string_view> BaseCharacter::idleClipNames{"IdleStay", "IdleFly"},
    BaseCharacter::lightHitClipNames{"GetHit0", "GetHit1", "GetHit2", "GetHit3", "GetHit4"},
    BaseCharacter::dashClipNames{"DashForward", "DashBackward", "DashUp", "DashDown"},
    BaseCharacter::clipNames_Attack{"Attack", "Attack1", "Attack2", "Attack3"},
    BaseCharacter::clipNames_AttackT{"AttackT", "AttackT1", "AttackT2", "AttackT3"};
// During these clips a flying fighter gets the partial weight on layer 1; see
// RefreshAnimLayerWeight.
const std::vector<std::string_view> BaseCharacter::lowerClipNames{
    "IdleStay",       "IdleFly",           "KiBlast_fireL",       "KiBlast_fireR",
    "KiBlast_charge", "SpiritBomb_fire",   "SpiritBomb_fire_pre", "SpiritBomb_charge",
    "Kame_fire_pre",  "Kame_fire_channel", "Kame_charge",         "PowerUp_channel",
    "PowerUp_pre"};

// The fallback name is static because the method returns a reference, which must outlive the call.
const std::string& BaseCharacter::currentClipName() const {
    static const std::string kOnTheBench = "IdleStand";
    return animator->IsActive() ? animator->ClipName() : kOnTheBench;
}

bool BaseCharacter::IsInClip(const std::vector<std::string_view>& names) const {
    return Contains(names, currentClipName());
}

// Matches part of a name, so "Kame" finds both "Kame_charge" and "Kame_fire_pre".
bool BaseCharacter::IsInClipLike(std::string_view piece) const { return Contains(currentClipName(), piece); }

bool BaseCharacter::isIdle() const { return IsInClip(idleClipNames); }

void BaseCharacter::SetIdle() { PlayAnimatorState(_heightLevel != 0 ? "IdleFly" : "IdleStay"); }

// The exchange stops the slash particles once, on the first idle call after a melee. The hips then
// close a share of the remaining turn on each call: 0.6 of it for a step of 0.02 seconds at speed
// 1.
void BaseCharacter::onIdle() {
    if (std::exchange(isUsingMelee, false)) SetPlaying(slashT_particle, false);
    const float share = Time::Delta() * kHipReturnRate * animator->speed;
    bone_hip->SetLocalRotation(Lerp(bone_hip->LocalRotation(), defaultHipRot, share));
    if (myPet) myPet->onIdle();
}

void BaseCharacter::SetAnimatorFloat(std::string_view triggerName, float val) {
    if (!animator->IsActive()) return;
    animator->SetFloat(triggerName, val);
    if (myPet) myPet->SetAnimatorFloat(triggerName, val, false);
}

void BaseCharacter::SetAnimatorBool(std::string_view triggerName, bool val) {
    SetAnimatorFloat(triggerName, val ? 1 : 0);
}

void BaseCharacter::SetAnimatorInteger(std::string_view triggerName, int val) {
    SetAnimatorFloat(triggerName, static_cast<float>(val));
}

// The end of a dash also clears the flight effect at once and queues a further clearing, counted
// in frames. This happens even if the animator is inactive and drops the trigger itself.
void BaseCharacter::SetAnimatorTrigger(std::string_view triggerName) {
    if (triggerName == "dashFinish") {
        ClearEffectFly();
        queuedForEffectFlyClear = kFramesToTrailClear;
    }
    SetAnimatorBool(triggerName, true);
}

void BaseCharacter::ResetAnimatorTrigger(std::string_view triggerName) { SetAnimatorBool(triggerName, false); }

void BaseCharacter::ResetAnimatorTriggers(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) ResetAnimatorTrigger(name);
}

// Lowers the flags that end or interrupt other states, so that none left over from an earlier
// action stays raised.
void BaseCharacter::ResetBlockerAnimTriggers() {
    ResetAnimatorTriggers(
        {"FireSkillDone", "FireSkill", "FireSkillPre", "FocusEnd", "CancelCharging", "KnockdownRecover", "dashFinish"});
    SetAnimatorBool("isKnockdown", false);
}

void BaseCharacter::PlayAnimatorState(std::string_view stateName) {
    if (!animator->IsActive()) return;
    animator->Play(stateName);
    if (myPet) myPet->PlayAnimatorState(stateName, false);
}

// Passing -1 keeps the stored base speed and only works out the product again, which is needed
// after a freeze begins or ends. A base of 1.2 with a debuff rate of 0.5 plays at 0.6.
void BaseCharacter::ApplyAnimSpeed(float speed) {
    if (speed != -1) curAnimSpeed = speed;
    animator->speed = curAnimSpeed * animDebuffRate * (IsFrozen() ? kFrozenSpeed : 1);
}

void BaseCharacter::RefreshLayers() {
    RefreshAnimLayerWeight();
    // With an inactive animator the clip name is the bench one, which does not contain "Kame", so
    // the weight falls to 0.
    if (Name() == "Vivi") animator->SetLayerWeight(2, _isFlying && IsInClipLike("Kame") ? 1 : 0);
}

// Layer 1 counts only in flight, and then only in a listed clip or during a charge or release;
// otherwise its weight returns to 0.
void BaseCharacter::RefreshAnimLayerWeight() {
    if (!animator->IsActive()) return;
    const bool isUpright = IsInClip(lowerClipNames) || currentMediumChargeTime > 0 || isReleasingMedium;
    animator->SetLayerWeight(1, _isFlying && isUpright ? kDanglingLegsWeight : 0);
    if (myPet) myPet->RefreshAnimLayerWeight();
}

void BaseCharacter::ResetModelRotation() {
    if (modelContainer) modelContainer->SetLocalRotation(oriModelRot);
}

void BaseCharacter::PlayFocusPose() {
    ResetAnimatorTrigger("FocusEnd");
    SetAnimatorTrigger("Focus");
}

// The flag that ends a dash is lowered before the clip starts, as the previous dash may have left
// it raised.
void BaseCharacter::PlayDashClip(std::string_view clip, TutorialAction move) {
    ResetAnimatorTrigger("dashFinish");
    PlayAnimatorState(clip);
    ReportIfPlayer(move);
}

void BaseCharacter::PlayAnimDashUp() { PlayDashClip("DashUp", TutorialAction::MoveUp); }

void BaseCharacter::PlayAnimDashDown() { PlayDashClip("DashDown", TutorialAction::MoveDown); }

void BaseCharacter::PlayAnimDashBackward() { PlayDashClip("DashBackward", TutorialAction::MoveBackward); }

void BaseCharacter::PlayAnimDashForward() {
    PlayDashClip("DashForward", TutorialAction::MoveForward);
    ReportIfPlayer(TutorialAction::ApproachMelee);
}
