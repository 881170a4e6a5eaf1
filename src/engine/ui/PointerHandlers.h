#pragma once

#include "engine/core/Maths.h"

/// One finger, in screen pixels.
struct PointerEvent {
    int finger = 0;
    Vec2 position{0};
    /// Since the previous frame.
    Vec2 delta{0};
    Vec2 pressPosition{0};
};

/// Mixed into a behaviour that wants presses. Its object then takes the touches on its rectangle, and those that its
/// descendants take and do not handle. Every running handler of that one object is told.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every down: wherever the finger is, and also when the object is hidden, the focus is lost, or a drag
    /// takes the finger over.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the up of a finger that left the screen on the object that it pressed.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// A held finger slid onto or off the object. Pressing and releasing send neither.
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

/// Mixed into a behaviour that wants the drags and wheel turns that begin on its object or a descendant.
class DragHandler {
public:
    /// Asked with the way moved so far; when no handler of the object wants it, an ancestor's are asked.
    virtual bool WantsDrag(Vec2 /*travel*/) const { return true; }
    /// Whether a drag begins with the finger's first move, not after a few pixels.
    virtual bool DragsAtOnce() const { return false; }
    /// A finger came down on the object or a descendant; it may never become a drag.
    virtual void OnTouched() {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    /// Follows every begin.
    virtual void OnEndDrag(const PointerEvent&) {}
    /// Positive is away from the player. Returns whether the turn was used.
    virtual bool OnWheel(float /*notches*/) { return false; }

protected:
    ~DragHandler() = default;
};
