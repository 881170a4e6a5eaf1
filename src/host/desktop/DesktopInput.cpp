/*
 * Sorts SDL events by type into calls on InputFeed: mouse and finger events become touches or
 * hovers at screen points, keys are translated by scancode, and the wheel and typed text pass
 * straight through. Mouse and touch positions are both fractions of the window first, which the
 * display then maps to the screen. Text entry is switched apart from the events, once a frame.
 */
#include "host/desktop/DesktopInput.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Display.h"

namespace {

// Holds only while Key lists its letters, the digits 1 to 9 and the function keys in unbroken
// runs, as SDL does: scancode C is 2 past A, so it gives the key 2 past Key::A.
Key Nth(Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); }

/// Keys go by their place on the keyboard, so that the controls lie under the same fingers in any layout.
std::optional<Key> KeyAt(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return Nth(Key::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return Nth(Key::Digit1, code - SDL_SCANCODE_1);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return Nth(Key::F1, code - SDL_SCANCODE_F1);
    switch (code) {
        case SDL_SCANCODE_0: return Key::Digit0;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return Key::Shift;
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL: return Key::Control;
        default: return std::nullopt;
    }
}

}  // namespace

DesktopInput::DesktopInput(const Display& display) : display_(display), lastFinger_(InputFeed::kMouseFinger) {
    // Without these hints SDL could also send a made-up mouse event for a touch, or the reverse,
    // and one press would be fed twice. Finger numbers count up from the mouse's own, so that no
    // finger shares it.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

void DesktopInput::Feed(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: return FeedMouse(event);
        case SDL_MOUSEWHEEL: return InputFeed::Wheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: return FeedFinger(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return FeedKey(event);
        case SDL_TEXTINPUT: return InputFeed::Text(event.text.text);
    }
}

void DesktopInput::FollowTextEntry() {
    if (Input::IsTextEntryOn() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    Input::IsTextEntryOn() ? SDL_StartTextInput() : SDL_StopTextInput();
}

void DesktopInput::FeedMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        const Vec2 point = MousePoint(event.motion.x, event.motion.y);
        const bool isHeld = event.motion.state & SDL_BUTTON_LMASK;
        return isHeld ? InputFeed::TouchMove(InputFeed::kMouseFinger, point) : InputFeed::Hover(point);
    }
    if (event.button.button != SDL_BUTTON_LEFT) return;
    const auto feed = event.type == SDL_MOUSEBUTTONDOWN ? InputFeed::TouchDown : InputFeed::TouchUp;
    feed(InputFeed::kMouseFinger, MousePoint(event.button.x, event.button.y));
}

void DesktopInput::FeedFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A laptop's touch pad reports fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const Vec2 point = display_.ToScreen({touch.x, touch.y});
    if (event.type == SDL_FINGERDOWN) return InputFeed::TouchDown(fingers_[touch.fingerId] = ++lastFinger_, point);

    const auto finger = fingers_.find(touch.fingerId);
    // A finger whose landing was not fed, for instance because the window had no focus, is unknown
    // here, and its moves and lift are dropped.
    if (finger == fingers_.end()) return;
    if (event.type == SDL_FINGERMOTION) return InputFeed::TouchMove(finger->second, point);
    InputFeed::TouchUp(finger->second, point);
    fingers_.erase(finger);
}

void DesktopInput::FeedKey(const SDL_Event& event) {
    const std::optional<Key> key = KeyAt(event.key.keysym.scancode);
    if (key) event.type == SDL_KEYDOWN ? InputFeed::KeyDown(*key) : InputFeed::KeyUp(*key);
}

Vec2 DesktopInput::MousePoint(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(display_.Window(), &size.x, &size.y);
    // Mouse positions are whole units, so the half aims at the middle of one: in a window 1280
    // wide, x = 0 gives 0.5/1280 and x = 1279 gives 1279.5/1280, both inside 0 to 1. The floor of
    // 1 keeps an empty size from dividing by zero.
    return display_.ToScreen((Vec2(x, y) + 0.5f) / Vec2(glm::max(size, 1)));
}
