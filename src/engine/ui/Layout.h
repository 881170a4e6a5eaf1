#pragma once

#include <cstdint>

class SceneObject;
class UiRect;

/// Runs layout groups and size fitters: after the frame's late steps, and only those that a change has reached.
class Layout {
public:
    /// Says that the object's size, content or children changed.
    static void Invalidate(const SceneObject& object);
    /// Does all pending layout at once, for code that needs the resulting sizes. Inactive objects are not laid out.
    static void Now();
    /// Whether a running layout group places this object.
    static bool IsPlacedByGroup(const SceneObject& object);
    /// Whether a size fitter decides the object's length on this axis.
    static bool IsFitted(const SceneObject& object, int axis);
    /// The length that an object's layout group, or else its graphic, asks for.
    static float ContentSize(const SceneObject& object, int axis);
    /// The length that a rectangle would like in a row or column: its own, unless that is left to its content.
    static float PreferredSize(const UiRect& rect, int axis);
    /// How many trees have been laid out so far.
    static int64_t RunCount();
};
