#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Vectors start at zero and rotations at identity. Angles are degrees. Forward is +z, yaw 90 is +x, and positive
// pitch looks down. `==` on vectors is exact: game rules compare with `Near`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 180 / kPi;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
/// The screen that the logic sees, whatever the window is. Its origin is the lower left corner.
inline constexpr int kScreenWidth = 1280;
inline constexpr int kScreenHeight = 720;

/// Unlike `std::clamp`, defined for any bounds: the lower one wins.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
/// 1 for zero and above, else -1.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }

/// Halves go to the even neighbour.
float Round(float value);
/// Conversions saturate at the ends of `int`, and read not-a-number as 0.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int TruncateToInt(double value);
/// `value` wrapped into [0, length).
float Repeat(float value, float length);
/// `value` folded back and forth over [0, length].
float PingPong(float value, float length);

template <class T>
T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t) {
    return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
/// Normalised linear blend along the shorter way.
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
/// Where `value` lies between the two, in [0, 1].
float InverseLerp(float from, float to, float value);

/// These land exactly on the target.
float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
/// Turns the direction `from` and keeps its length.
Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees);

bool Near(float a, float b);
bool Near(Vec2 a, Vec2 b);
bool Near(Vec3 a, Vec3 b);
inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }
inline float Distance(Vec3 a, Vec3 b) { return Length(b - a); }
inline float Dot(Vec2 a, Vec2 b) { return glm::dot(a, b); }
inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
/// A vector too short to have a direction gives zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec2 ClampLength(Vec2 v, float maxLength);
inline Vec2 Flat(Vec3 v) { return {v.x, v.y}; }
inline Vec3 WithZ(Vec2 v, float z = 0) { return {v.x, v.y, z}; }

float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);
/// The shortest turn from one angle to the other, in (-180, 180].
float DeltaAngle(float from, float to);
/// Roll about z, then pitch about x, then yaw about y.
Quat FromEuler(Vec3 degrees);
/// (pitch, yaw, roll), each in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z onto `direction`. A zero direction gives identity; one parallel to `up` is still met exactly.
Quat LookRotation(Vec3 direction, Vec3 up = kUp);
inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

/// An axis-aligned rectangle.
struct Box {
    Vec2 min;
    Vec2 max;

    static Box Around(Vec2 centre, Vec2 size) {
        return {centre - glm::abs(size) * 0.5f, centre + glm::abs(size) * 0.5f};
    }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    float Area() const { return Size().x * Size().y; }
    Vec2 Extents() const { return Size() * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Intersects(const Box& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y;
    }
    Vec2 ClosestPoint(Vec2 p) const { return glm::min(glm::max(p, min), max); }
    bool operator==(const Box&) const = default;
};

/// The smallest box that holds both.
inline Box Enclosing(const Box& a, const Box& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

/// What two boxes share; it has no area when they are apart.
inline Box Overlap(const Box& a, const Box& b) {
    const Vec2 min = glm::max(a.min, b.min);
    return {min, glm::max(min, glm::min(a.max, b.max))};
}
