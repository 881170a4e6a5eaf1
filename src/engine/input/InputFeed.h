#pragma once

#include <string>

#include "engine/core/Maths.h"
#include "engine/input/Key.h"

/// The host's side of Input. Events are queued and take effect in order at the start of a frame. A finger or key
/// changes state at most once a frame, so a press and release that arrive together are seen on successive frames.
/// Events that make no sense (a release without a press) are dropped.
class InputFeed {
public:
    static constexpr int kMouseFinger = 0;

    static void TouchDown(int finger, Vec2 position);
    static void TouchMove(int finger, Vec2 position);
    static void TouchUp(int finger, Vec2 position);
    static void Hover(Vec2 position);  // The mouse moves with no button held.
    static void Wheel(float notches);
    static void KeyDown(Key key);  // For a key that is already down, a repeat.
    static void KeyUp(Key key);
    static void Text(std::string utf8);
    static void Tilt(Vec3 acceleration);

    /// Cancels every touch and releases every key, for when the app loses focus and will not hear the real release.
    static void ReleaseAll();
    /// Forgets every event, touch and key at once, as a new process has none. Only between two tests.
    static void Reset();

    /// Applies the queued events; the frame calls this before anything else.
    static void BeginFrame();
    static bool HasPendingEvents();
};
