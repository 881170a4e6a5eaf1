#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Maths.h"
#include "engine/input/Key.h"

/// One finger on the screen, or the mouse while its button is held.
struct Touch {
    int finger = 0;
    Vec2 position{0, 0};
    Vec2 delta{0, 0};        // Since the previous frame.
    bool began = false;      // First frame of the touch.
    bool ended = false;      // Last frame of the touch; never the same frame as `began`.
    bool cancelled = false;  // It ended because the app lost focus: release what it holds, but click nothing.
};

/// What the player is doing this frame. Positions are on the logical 1280x720 screen, origin bottom left, y up.
/// Hosts write through InputFeed; the answers here change only at the start of a frame.
class Input {
public:
    /// Oldest first. A touch stays listed through the frame in which it ends.
    static const std::vector<Touch>& Touches();
    static std::optional<Touch> FindTouch(int finger);

    /// The pointer is all touches taken as one, for code that does not care which finger it is.
    static bool PointerPressed();   // A touch began this frame.
    static bool PointerHeld();      // A touch is down.
    static bool PointerReleased();  // A touch ended this frame.
    static Vec2 PointerPosition();  // Where a finger or the hovering mouse was last seen.
    static float Wheel();           // Notches this frame; positive is away from the player.

    static bool KeyPressed(Key key);  // It went down this frame.
    static bool KeyHeld(Key key);
    static bool KeyReleased(Key key);
    static bool KeyTyped(Key key);  // Pressed, or repeated by the keyboard: for editing text.
    /// Takes this frame's press of the key, so that nothing later in the frame sees it.
    static void Swallow(Key key);

    /// UTF-8 entered this frame. Text and an editing key never share a frame, so their order is never in doubt.
    static const std::string& TypedText();

    /// On while a field takes text, so that the host offers its input method and keys do not act as controls.
    static void SetTextEntry(bool on);
    static bool IsTextEntryOn();

    /// The device's acceleration in g; zero where there is no sensor.
    static Vec3 Tilt();
};
