#pragma once

#include "engine/core/Color.h"
#include "engine/core/Maths.h"

/// What an object under a canvas inherits from itself and its ancestors.
struct UiContext {
    /// World positions to the screen.
    Mat4 toScreen{1};
    /// A further move on the screen that is seen but not touched, such as a pressed button's dip.
    Mat4 nudge{1};
    Box clip{{0, 0}, {kScreenWidth, kScreenHeight}};
    Color tint;
    bool grey = false;
    bool interactable = true;
    bool blocksTouches = true;
    int order = 0;
};

/// The axis-aligned bounds of a box after a transform.
Box TransformBox(const Mat4& transform, const Box& box);
