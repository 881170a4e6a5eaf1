#pragma once

#include <optional>

#include "engine/core/Maths.h"
#include "engine/render/DrawStyle.h"

inline const Box kWholeScreen{{0, 0}, {kScreenWidth, kScreenHeight}};

/// What an object under a canvas inherits from itself and its ancestors.
struct UiContext {
    /// World positions to the screen.
    Mat4 toScreen{1};
    /// A further move on the screen that is seen but not touched, such as a pressed button's dip.
    Mat4 nudge{1};
    Box clip = kWholeScreen;
    DrawStyle style;
    bool interactable = true;
    bool blocksTouches = true;
    int order = 0;
};

/// The axis-aligned bounds of a box after a transform.
Box TransformBox(const Mat4& transform, const Box& box);
/// The point of the plane z = 0 that the transform takes to `point`; none when the plane is seen edge on.
std::optional<Vec2> Untransform(const Mat4& transform, Vec2 point);
