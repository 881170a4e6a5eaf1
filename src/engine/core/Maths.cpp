/*
 * Does the engine's rounding, wrapping, stepping and rotation maths on top of glm. Shared helpers
 * settle the edge cases once for Vec2 and Vec3: a step lands on its target, and a vector too short
 * to have a direction becomes zero. RotateTowards and LookRotation then test for that zero to pick
 * a fallback.
 */
#include "engine/core/Maths.h"

#include <limits>

namespace {

constexpr float kShortestDirection = 1e-5f;

template <class Vector>
Vector Approach(Vector from, Vector to, float maxStep) {
    const float distance = Distance(from, to);
    // From 0 to 10 with a step of 3 gives 3. The separate zero test counts when `maxStep` is
    // negative: the first test then fails, and 0 / 0 would follow.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

template <class Vector>
Vector Direction(Vector v) {
    const float length = Length(v);
    return length > kShortestDirection ? v / length : Vector(0);
}

// Rounding can push a cosine just past 1, where acos gives not-a-number.
float AcosDegrees(float cosine) { return std::acos(Clamp(cosine, -1, 1)) * kRadiansToDegrees; }

float WrapDegrees(double radians) {
    // Rounding noise just below zero must not read as 360.
    constexpr float kNoise = 1e-4f;
    const float degrees = static_cast<float>(radians) * kRadiansToDegrees;
    // -90 becomes 270, while -0.00005 becomes 0. One added turn is enough for the results of asin
    // and atan2.
    return degrees < -kNoise ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

float Round(float value) { return std::nearbyint(value); }

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamped before the cast, since casting an out-of-range double is undefined. Not-a-number
    // would slip through Clamp, as its comparisons are false.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }

int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }

int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    // floor carries negatives upwards: -30 over 360 gives 330. For a tiny negative value the sum
    // can round to `length` itself, which the next line turns into 0.
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

// With length 10, 13 gives 10 - |13 - 10| = 7.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; a negative dot product means that the
    // negated target is nearer.
    return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

// The ends may be reversed: 2.5 between 10 and 0 gives 0.75.
float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) { return Approach(from, to, maxStep); }

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) { return Approach(from, to, maxStep); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees) {
    if (Normalized(to) == Vec3(0)) return from;
    // On arrival too the length is that of `from`: (2, 0, 0) turned towards (0, 5, 0) by up to 120
    // degrees gives (0, 2, 0).
    if (Angle(from, to) <= maxDegrees) return Normalized(to) * Length(from);
    // Opposite directions have no axis of their own; turning about z keeps a shot in the plane of the fight.
    const Vec3 axis = Normalized(Cross(Normalized(from), Normalized(to)));
    return AngleAxis(maxDegrees, axis == Vec3(0) ? kForward : axis) * from;
}

// The tolerance is relative, about 0.001 at 1000. Nothing but zero is near zero.
bool Near(float a, float b) { return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b)); }

bool Near(Vec2 a, Vec2 b) { return Distance(a, b) < kShortestDirection; }

bool Near(Vec3 a, Vec3 b) { return Distance(a, b) < kShortestDirection; }

Vec2 Normalized(Vec2 v) { return Direction(v); }

Vec3 Normalized(Vec3 v) { return Direction(v); }

Vec2 ClampLength(Vec2 v, float maxLength) { return Length(v) > maxLength ? Normalized(v) * maxLength : v; }

// atan2 needs no unit vectors and stays accurate for nearly parallel ones, where acos does not.
float Angle(Vec3 a, Vec3 b) { return std::atan2(Length(Cross(a, b)), Dot(a, b)) * kRadiansToDegrees; }

// The dot product is the cosine of half the angle, hence the doubling.
float Angle(Quat a, Quat b) { return 2 * AcosDegrees(std::abs(glm::dot(a, b))); }

float DeltaAngle(float from, float to) {
    // From 10 to 350 the turn is 340, which becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

Quat FromEuler(Vec3 degrees) {
    if (degrees.x == 0 && degrees.y == 0) return AngleAxis(degrees.z, kForward);
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    constexpr double kVertical = 0.999999;
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double sinPitch = -axes[2].y;
    // Looking straight up or down, yaw and roll turn about the same axis, so the whole turn goes
    // to yaw and roll is 0.
    if (std::abs(sinPitch) > kVertical) {
        return {sinPitch > 0 ? 90 : 270, WrapDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    }
    return {WrapDegrees(std::asin(sinPitch)), WrapDegrees(std::atan2(axes[2].x, axes[2].z)),
            WrapDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::normalize(glm::angleAxis(degrees * kDegreesToRadians, Normalized(axis)));
}

Quat LookRotation(Vec3 direction, Vec3 up) {
    const Vec3 forward = Normalized(direction);
    if (forward == Vec3(0)) return {1, 0, 0, 0};
    Vec3 right = Normalized(Cross(up, forward));
    // When `up` is parallel to `forward`, the part of +x square to `forward` serves as right. If
    // `forward` lies along x as well, that part vanishes and kUp settles it.
    if (right == Vec3(0)) right = Normalized(kRight - forward * forward.x);
    if (right == Vec3(0)) right = Cross(kUp, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}
