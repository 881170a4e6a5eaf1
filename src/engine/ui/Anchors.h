#pragma once

#include "engine/core/Maths.h"

struct FieldValue;

/// A part of a rectangle, in shares of its width and height from the lower left corner.
/// On an axis where `min` and `max` differ, whatever is anchored to it stretches.
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    static Anchors Fill() { return {Vec2(0), Vec2(1)}; }
    static Anchors At(Vec2 point) { return {point, point}; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool Stretches(int axis) const { return min[axis] != max[axis]; }
    bool operator==(const Anchors&) const = default;
};

/// A preset such as `top-left`, `fill` or `top-stretch`; `[x, y]`; or `[minX, minY, maxX, maxY]`.
void ReadField(Anchors& field, const FieldValue& value);

/// Distances inward from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Box Shrink(const Box& box) const { return {box.min + Vec2(left, bottom), box.max - Vec2(right, top)}; }
};

/// One number, `[horizontal, vertical]`, or `[left, top, right, bottom]`.
void ReadField(Insets& field, const FieldValue& value);

/// Indices into a `Vec2`, for rules that are the same on both axes.
inline constexpr int kAxisX = 0;
inline constexpr int kAxisY = 1;
