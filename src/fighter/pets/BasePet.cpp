/*
 * Moves, aims and animates a pet from the state of its owner. Each frame it either glides toward
 * targetDashPos or, when knocked down, flies, lies and gets up; the late frame then turns it
 * toward the owner's enemy. A knockdown runs from PlayAnimGetHitKnockdown through FlyKnockdown to
 * GetUp, and isKnockdown stays true throughout, which holds back gliding, aiming and new animation
 * states. Animation changes pass through a few setters that sort the pet's own from those copied
 * from the owner.
 */
#include "fighter/pets/BasePet.h"

#include "data/ConfigManager.h"
#include "data/helpers/SceneHelpers.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/collision/Collider.h"
#include "engine/particles/Particles.h"
#include "fighter/BaseCharacter.h"
#include "fighter/BodyLook.h"
#include "fighter/Emitters.h"
#include "fighter/pets/PetAI.h"

REGISTER_BEHAVIOUR(BasePet);

namespace {
/// A pet that falls with its owner flies farther and lies longer.
constexpr float kWithOwnerFactor = 1.2f;
constexpr float kEnemyHeadHeight = 0.7f, kSteepestAim = 45, kGetUpNudge = 0.001f;
constexpr float kHitFlash = 0.9f, kFlashSeconds = 0.14f;

/// Puts a pivot above the bone, so that aiming and the clips do not turn the same object.
Ref<SceneObject> Wrap(const Ref<SceneObject>& bone, std::string name) {
    const Ref<SceneObject> pivot = SceneObject::Create(std::move(name), bone->Parent());
    bone->SetParent(pivot, SceneObject::Keep::LocalPlacement);
    return pivot;
}

/// One step of a critically damped spring.
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float dt) {
    // The caller must keep velocity between steps. From rest 3 units away, with a smoothTime of
    // 0.3, a step of 0.3 seconds leaves (3 + 6) * e^-2, about 1.2 units.
    const float frequency = 2 / smoothTime, decay = std::exp(-frequency * dt);
    const Vec3 offset = from - to, push = (velocity + offset * frequency) * dt;
    velocity = (velocity - push * frequency) * decay;
    return to + (offset + push) * decay;
}

bool Copies(const std::vector<std::string>& names, std::string_view name) {
    return names.empty() || Contains(names, name);
}
}  // namespace

void BasePet::Describe(Fields& fields) {
    REQUIRED_FIELDS(anim, animContainer, look, bone_hip);
    OPTIONAL_FIELDS(hitBox, twnFly, effectFly, effectFly_T, bone_hip_T, meshRenderersT, wrapBoneHip);
    OPTIONAL_FIELDS(hardPoint_throw, hardPoint_kame, hardPoint_disc, hardPoint_bomb, hardPoint_ulti);
    OPTIONAL_FIELDS(hardPoint_throw_T, hardPoint_kame_T, hardPoint_bomb_T, trackTargetOnSkill, scaleWithPowerMult);
    OPTIONAL_FIELDS(knockdownGroundOffsetY, knockdownWithOwner, knockdownRecoverTime);
    OPTIONAL_FIELDS(trackRotSpeed, keepTrackingEnemy, moveRequiresIdle, smoothTime, ownerAnimClones, ownerAnimParams);
}

void BasePet::OnCreate() {
    petAI = Object()->GetOrAdd<PetAI>();
    petAI->owner = this;
}

void BasePet::OnStart() {
    // Replaces the configured time, so that the pet lies longer than its owner.
    if (knockdownWithOwner) knockdownRecoverTime = BaseCharacter::knockdownRecoverTime * kWithOwnerFactor;
    if (!wrapBoneHip) return;
    bone_hip = bone_hip_N = Wrap(bone_hip, "HipRotate (Added)");
    if (bone_hip_T) bone_hip_T = Wrap(bone_hip_T, "HipRotateT (Added)");
}

void BasePet::Spawn() {
    faceEnemyBlocked = false;
    // With the target at its own position, a new pet has nowhere to glide.
    targetDashPos = Position();
    RefreshHardPoints();
    SetHovering(true);
}

void BasePet::OnFrame() {
    // A dead pet stops entirely: its flight and its recovery countdown stand still too.
    if (!petOwner || isDead) return;
    const float dt = Time::Delta();
    // Leaving idle cancels the move under way; it is not resumed afterwards.
    if (moveRequiresIdle && !isIdle()) targetDashPos = Position();
    // During a knockdown the flight alone sets the position.
    if (!isKnockdown() && !petOwner->isDead) Follow(dt);
    if (isKnockdownFlying) FlyKnockdown(dt);
    if (currentKnockdownRecoverTime.Expires(dt)) GetUp();
}

void BasePet::Follow(float dt) {
    if (Near(targetDashPos, Position())) return StopMoving();
    SetPosition(SmoothDamp(Position(), targetDashPos, velocity, smoothTime, dt));
}

void BasePet::MoveTo(Vec3 targetPos, int newHeightLevel) {
    // An order given outside idle is dropped, not kept for later.
    if (moveRequiresIdle && !isIdle()) return;
    targetDashPos = targetPos;
    isMoving = true;
    if (newHeightLevel >= 0) heightLevel = newHeightLevel;
}

void BasePet::SetIsFlying(bool flying) {
    _isFlying = flying;
    SetPlaying(effectFly, flying);
    SetPlaying(effectFly_T, flying);
}

void BasePet::SetHovering(bool hovering) {
    if (twnFly) twnFly->SetEnabled(hovering);
    SetIsFlying(hovering);
}

void BasePet::FaceEnemy() {
    if (!petOwner || !petOwner->bcEnemy || faceEnemyBlocked || isKnockdown()) return;
    FaceTarget(petOwner->bcEnemy->Position() + kUp * kEnemyHeadHeight, !keepTrackingEnemy);
}

void BasePet::FaceTarget(Vec3 target, bool useDefaultRotation) {
    const Vec3 toTarget = target - Position();
    // A target straight above or below counts as left.
    SetFacingDirection(toTarget.x <= 0);
    // The side is left to the mirrored scale, so the angle uses the distance alone. A target 2
    // aside and 4 up gives about 63 degrees, is held to 45, and becomes a turn of -45.
    const float elevation = std::atan2(toTarget.y, std::abs(toTarget.x)) * kRadiansToDegrees;
    const Quat goal = AngleAxis(useDefaultRotation ? 0 : -Clamp(elevation, -kSteepestAim, kSteepestAim), kForward);
    // Covers a share of the remaining angle: at 60 frames a second and a speed of 10, a sixth per
    // frame.
    bone_hip->SetLocalRotation(Slerp(bone_hip->LocalRotation(), goal, Time::Delta() * trackRotSpeed));
}

void BasePet::SetFacingDirection(bool isLeft) {
    const Vec3 scale = Object()->LocalScale();
    // Mirrors only when the sign disagrees, which keeps the size. Facing left at a scale of -1
    // flips it to 1; at 1 nothing changes.
    if (isLeft != (scale.x > 0)) Object()->SetLocalScale(scale * Vec3(-1, 1, 1));
}

void BasePet::TakeHit(float, const Ref<AttackBox>&, Vec3) {
    look->Flash(kHitFlash, kFlashSeconds);
    // Throws the pet away from the enemy: an enemy on its right sends it left.
    PlayAnimGetHitKnockdown(petOwner->bcEnemy->Position().x > Position().x, 1);
}

void BasePet::OnOwnerKnockdown(bool toLeft, float flyMult) {
    // The owner's death takes down even a pet that otherwise stays up.
    if (knockdownWithOwner || petOwner->isDead) PlayAnimGetHitKnockdown(toLeft, flyMult * kWithOwnerFactor);
}

void BasePet::PlayAnimGetHitKnockdown(bool toLeft, float flyMult) {
    SetHovering(false);
    // Triggers left from an earlier attack or knockdown could otherwise pull the animator out of
    // the new one.
    for (const char* stale : {"Attack", "KnockdownRecover", "KnockdownFlyEnd"}) ResetAnimatorTrigger(stale, true);
    SetAnimatorBool("isKnockdown", true, true);
    SetAnimatorTrigger("GetHitKnockdown", true);
    // Must come before isKnockdownFlying is set, since PlayAnimatorState refuses during a
    // knockdown. For a pet hit again while down, only the trigger above applies.
    PlayAnimatorState("KnockdownFly", true);
    isKnockdownFlying = true;
    // A pet hit while lying must not get up in mid-air; landing starts the countdown afresh.
    currentKnockdownRecoverTime.Stop();
    heightLevel = 0;
    flight.Launch(toLeft, knockdownFlySpeed() * flyMult);
}

void BasePet::FlyKnockdown(float dt) {
    const float groundLine = ConfigManager::groundY + knockdownGroundOffsetY;
    const Vec3 position = flight.Advance(Position(), groundLine, dt);
    SetPosition(position);
    if (!flight.HasLanded(position.y, groundLine)) return;

    SetAnimatorBool("isKnockdown", false, true);
    // A leftover recovery trigger would raise the pet as soon as it lands.
    ResetAnimatorTrigger("KnockdownRecover", true);
    SetAnimatorTrigger("KnockdownFlyEnd", true);
    isKnockdownFlying = false;
    // Takes over from isKnockdownFlying, so isKnockdown stays true while the pet lies.
    currentKnockdownRecoverTime = knockdownRecoverTime;
    // Drops the target from before the hit, so the pet does not glide back to it on getting up.
    targetDashPos = position;
}

void BasePet::GetUp() {
    heightLevel = 0;
    if (petOwner->isDead) {
        // It stays due, and so gets up after all if its owner is revived.
        currentKnockdownRecoverTime = 0;
        return;
    }
    SetAnimatorTrigger("KnockdownRecover", true);
    onKnockdownRecover.Emit();
    Object()->Move(kRight * kGetUpNudge);
    SetHovering(true);
}

bool BasePet::DoTransformation(bool toNormal) {
    for (const Ref<SceneObject>& piece : meshRenderersT) piece->SetActive(!toNormal);
    if (const Ref<SceneObject>& bone = toNormal ? bone_hip_N : bone_hip_T) bone_hip = bone;
    // The normal effect gives way only if the true form has one to replace it.
    if (effectFly_T) {
        effectFly_T->SetActive(!toNormal);
        if (effectFly) effectFly->SetActive(toNormal);
    }
    return false;
}

void BasePet::RefreshHardPoints() {
    // Overwrites the owner's own points, so its skills fire from the pet. A point the pet lacks
    // leaves the owner's as it was.
    const auto lend = [](const Ref<SceneObject>& point, Ref<SceneObject>& ownersPoint) {
        if (point) ownersPoint = point;
    };
    lend(hardPoint_throw, petOwner->hardPoint_throw);
    lend(hardPoint_kame, petOwner->hardPoint_kame);
    lend(hardPoint_bomb, petOwner->hardPoint_bomb);
    lend(hardPoint_throw_T, petOwner->hardPoint_throw_T);
    lend(hardPoint_kame_T, petOwner->hardPoint_kame_T);
    lend(hardPoint_bomb_T, petOwner->hardPoint_bomb_T);
}

void BasePet::RefreshScatterAnimRot() {
    // A true form without a mount of its own uses the normal one.
    const Ref<SceneObject>& mount = petOwner->isOnTrans && hardPoint_throw_T ? hardPoint_throw_T : hardPoint_throw;
    if (!mount) return;
    petOwner->scatterAimRot->SetParent(mount);
    ZeroToParent(petOwner->scatterAimRot);
}

const std::string& BasePet::currentClipName() const { return anim->ClipName(); }

bool BasePet::isIdle() const { return Contains(BaseCharacter::idleClipNames, currentClipName()); }

void BasePet::onIdle() {
    // Acts only on the first idle after an aimed skill: tracking resumes, and the hip drops the
    // angle of that aim.
    if (std::exchange(faceEnemyBlocked, false)) bone_hip->SetLocalRotation(BaseCharacter::defaultHipRot);
}

void BasePet::SetAnimatorFloat(std::string_view name, float val, bool isOwn) {
    if (isOwn || Copies(ownerAnimParams, name)) anim->SetFloat(name, val);
}

void BasePet::PlayAnimatorState(std::string_view name, bool isOwn) {
    // A knockdown blocks the pet's own states as well as copied ones.
    if (!isKnockdown() && (isOwn || Copies(ownerAnimClones, name))) anim->Play(name);
}

void BasePet::RefreshAnimLayerWeight() { anim->SetLayerWeight(1, petOwner->isOnTrans ? 1 : 0); }
