/*
 * Turns an object towards a free end that follows its posed place on a damped spring, once a frame
 * after the pose is set.
 */
#include "engine/animation/SpringBone.h"

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

REGISTER_BEHAVIOUR(SpringBone);

namespace {

constexpr float kFlutterRadiansPerSecond = 5;

}  // namespace

void SpringBone::Describe(Fields& fields) { OPTIONAL_FIELDS(tip, frequency, damping, maxAngle, flutter); }

void SpringBone::OnActivate() {
    trailingTip_.reset();
    velocity_ = Vec2(0);
    flutterPhase_ = Random::Cosmetic().Float(0, 2 * kPi);
}

void SpringBone::OnLateFrame() {
    SceneObject& bone = RawObject();
    // If nothing else has turned the bone, the last pose is used again; otherwise the trail would
    // add up from frame to frame.
    if (bone.LocalRotation() != written_) posed_ = bone.LocalRotation();
    // The target and the trailing angle are both measured from the pose without the trail.
    bone.SetLocalRotation(posed_);

    const Vec2 target = Flat(bone.ToWorld(WithZ(tip)));
    Follow(target, Distance(target, Flat(bone.Position())), Time::Delta());
    flutterPhase_ = Repeat(flutterPhase_ + kFlutterRadiansPerSecond * Time::Delta(), 2 * kPi);

    bone.SetLocalRotation(posed_ * AngleAxis(TrailAngle() + flutter * std::sin(flutterPhase_), kForward));
    written_ = bone.LocalRotation();
}

void SpringBone::Follow(Vec2 target, float reach, float seconds) {
    // The first step after activation starts at the target, without a swing.
    const Vec2 point = trailingTip_.value_or(target);
    // An implicit step, which stays stable however long the frame.
    const float rate = 2 * kPi * frequency;
    const Vec2 stretch = ClampLength(target - point, reach);
    velocity_ = (velocity_ + stretch * rate * rate * seconds) / (1 + (2 * damping + rate * seconds) * rate * seconds);
    trailingTip_ = target - stretch + velocity_ * seconds;
}

float SpringBone::TrailAngle() const {
    const Vec2 trailing = Flat(RawObject().ToLocal(WithZ(*trailingTip_, Position().z)));
    // The signed angle from tip to trailing point: from (0, -0.5) to (0.5, 0) it is 90 degrees,
    // cut to a maxAngle of 50.
    const float angle = std::atan2(tip.x * trailing.y - tip.y * trailing.x, Dot(tip, trailing)) * kRadiansToDegrees;
    return Clamp(angle, -maxAngle, maxAngle);
}
