/*
 * Bounds the point a fighter aims at and turns the charge container, the bomb marker or the pet
 * towards it. SetTargetFirePos stores the result in oriFirePos, the far end of the aim, and
 * _targetFirePos, a point one unit along it. TrackMedium and ShowAimLaser read these, so they
 * follow whatever was stored last. Once nothing is being charged or fired, RelaxAim eases the
 * container back to level.
 */
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "fighter/BaseCharacter.h"
#include "fighter/pets/BasePet.h"
#include "match/GameManager.h"
#include "match/camera/CameraFollow.h"
#include "match/effects/MediumCharge.h"
#include "match/hud/TargetLock.h"
#include "skills/BombTarget.h"
#include "skills/SkillProjectile.h"

namespace {
constexpr float kAimLimit = 40, kBombAimLimit = 90, kLongestAim = 100, kHighestAim = GameManager::height2 + 1;
constexpr float kTrackingDegreesPerSecond = 180, kRelaxRate = 7;
/// Degrees of pitch that count as level.
constexpr float kLevelAim = 0.05f;
constexpr float kBeamLaserWidth = 1.1f, kScatterLaserWidth = 5;

// With trackOverride, a skill of one type can borrow the aim display of another.
bool IsAimedLike(const SkillData& skill, std::string_view type) {
    return skill.type == type || skill.trackOverride == type;
}

// The angle is signed, so a stored 350 degrees reads as -10 and easing it to 0 goes the short way.
float PitchOf(const SceneObject& object) { return DeltaAngle(0, object.LocalEuler().x); }
}  // namespace

const Quat BaseCharacter::oriAnimChargeRot = AngleAxis(-90, kUp);

// Angle() gives no sign, so the side above or below the horizon is put back from toAim.y when the
// direction is built. A target at (-10, 10) from the container lies at 135 degrees; with a limit
// of 40 that becomes 140, which is up and to the left at a slope of 40.
void BaseCharacter::SetTargetFirePos(Vec3 aimPoint) {
    aimPoint.y = Clamp(aimPoint.y, ConfigManager::groundY, kHighestAim);
    const Vec3 origin = animChargeContainer->Position();
    const Vec3 toAim = WithZ(Flat(aimPoint - origin));
    const float angle = LimitAimAngle(Angle(toAim, kRight), toAim.y < 0);
    const Vec3 direction = AngleAxis(toAim.y <= 0 ? -angle : angle, kForward) * kRight;
    // A minimum cast distance pushes a near aim point outwards along the same direction; without
    // skill data, or for a vertical skill, the aim may shrink to the container itself.
    const float shortest = skillDataSmall && !isUsingVerticalSkill ? skillDataSmall->minCastDist : 0;
    oriFirePos = origin + direction * Clamp(Length(toAim), shortest, kLongestAim);
    _targetFirePos = origin + direction;
}

// Takes 0 to 180 degrees from the right-hand axis and limits the slope from the horizontal alike
// on both sides. With a limit of 40, 60 becomes 40 and 120 becomes 140, while 150, a slope of 30,
// stays as it is. A maxTrackAngle of 0 means that the defaults apply.
float BaseCharacter::LimitAimAngle(float angle, bool isDownward) const {
    const bool isRightward = angle < 90;
    const float slope = isRightward ? angle : 180 - angle;
    float limit = maxTrackAngle != 0 ? maxTrackAngle : IsEquipped("bomb") ? kBombAimLimit : kAimLimit;
    if (isDownward && maxDownwardTrackAngle != 0 && slope > maxDownwardTrackAngle) limit = maxDownwardTrackAngle;
    return isRightward ? std::min(slope, limit) : 180 - std::min(slope, limit);
}

void BaseCharacter::SetBombTarget(Vec3 dropPoint) {
    _bombTarget = dropPoint;
    if (objBombTarget && objBombTarget->isTracking) objBombTarget->Object()->SetX(dropPoint.x);
}

bool BaseCharacter::IsPetAiming() const { return myPet && At(myPet->trackTargetOnSkill, _SelectedSkillSlot); }

// Needs skillDataSmall. The aim stays as it was once the release has begun.
void BaseCharacter::TrackMedium() {
    if (isReleasingMedium) return;
    if (IsPetAiming()) {
        myPet->FaceTarget(oriFirePos, false);
        myPet->faceEnemyBlocked = true;
    }
    if (DropsOnMarker(*skillDataSmall)) {
        SetBombTarget(oriFirePos);
        if (objBombTarget && !objBombTarget->isTracking) objBombTarget->StartTracking(isPlayer);
        if (skillMediumProjectile) skillMediumProjectile->SetPosition(currentHardPoint->Position() - kForward);
    } else if (skillDataSmall->trackable) {
        const Quat wanted = LookRotation(_targetFirePos - animChargeContainer->Position());
        // With trackingSpeed at 1, a step of 0.02 seconds turns the container by at most 3.6
        // degrees.
        const float turn = Time::Delta() * kTrackingDegreesPerSecond * trackingSpeed;
        animChargeContainer->SetRotation(
            instantTracking ? wanted : RotateTowards(animChargeContainer->Rotation(), wanted, turn));
        SyncHipRotation();
    }
}

bool BaseCharacter::DropsOnMarker(const SkillData& skill) {
    return skill.type == "bomb" && skill.trackType == TrackType::Vertical;
}

Quat BaseCharacter::RestingAim() const {
    // A mirrored scale does not turn a rotation, so facing right needs its own.
    return IsFacingLeft() ? oriAnimChargeRot : Inverse(oriAnimChargeRot);
}

void BaseCharacter::ResetAim() { animChargeContainer->SetLocalRotation(RestingAim()); }

// Closes a share of the remaining pitch on each call, so the return slows as it nears level, and
// kLevelAim ends it. At normal speeds a step of 0.02 seconds takes 0.14 of the tilt, from 40
// degrees to 34.4. A queue count of 0 still counts as aiming; only a negative one is idle.
void BaseCharacter::RelaxAim(float dt) {
    const bool isFiring = currentFireFinishingTime.IsRunning();
    const bool isAiming = currentMediumChargeTime > 0 || isReleasingMedium || _queuedSkillFireTimes >= 0 || isFiring;
    const bool isTilted = std::abs(PitchOf(*animChargeContainer)) > kLevelAim;
    if (!isAiming && isTilted) {
        const float share = dt * kRelaxRate * animator->speed * trackingRecoverSpeed;
        const float pitch = Lerp(PitchOf(*animChargeContainer), 0, share);
        animChargeContainer->SetLocalRotation(RestingAim() * AngleAxis(pitch, kRight));
    }
    if (isFiring || isTilted) SyncHipRotation();
}

// Expects a share from 0 to 1, which makes the size run from 1 to 2. Needs skillDataSmall, but
// does nothing without a target lock.
void BaseCharacter::ShowAimLaser(float chargeShare) {
    const Ref<TargetLock>& lock = GameManager::instance()->targetLock;
    if (!lock) return;
    lock->SetPosition(WithZ(CameraFollow::instance()->cam->WorldToScreen(Flat(oriFirePos))));

    const SkillData& skill = *skillDataSmall;
    const float size = chargeShare + 1;
    if (IsAimedLike(skill, "kame")) {
        Ref<SceneObject> origin = beamAimRot;
        if (!origin) origin = isBeamAimFromCharge ? At(mediumCharge, 0)->Object() : currentHardPoint;
        lock->LaserPoint(origin->Position(), oriFirePos, size * skill.rayHeight * kBeamLaserWidth, true);
    } else if (IsAimedLike(skill, "throw")) {
        const Vec3 from = scatterAimRot->Position();
        const float spread = skill.spread + size * skill.spreadPerMult;
        // The width grows with the distance, so the band covers the same angle near and far.
        lock->LaserPoint(from, oriFirePos, spread * kScatterLaserWidth * Distance(from, oriFirePos), false);
    } else {
        lock->HideLaserPoint();
    }
}
