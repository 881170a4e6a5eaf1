/*
 * Turns the host's events into a picture of input that holds still for a frame. InputFeed wraps
 * each event in a closure and queues it; BeginFrame clears what lasted one frame, then runs
 * closures from the front until one returns false. That one stays in front and holds back
 * everything behind it, which keeps the order of events while spreading clashing ones over several
 * frames. The Input queries read the same `state`, which has no lock, so feeding and reading
 * belong on one thread.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <functional>

#include "engine/input/InputFeed.h"
#include "engine/scene/World.h"

namespace {

using KeySet = std::bitset<kKeyCount>;

// Applies itself and returns true, or returns false to wait for the next frame, holding up the events behind it.
using Event = std::function<bool()>;

// `pressed`, `released`, `typed`, `text`, `wheel` and `editKeyTyped` last one frame; `held`,
// `pointer`, `tilt` and `textEntry` stay until changed.
struct InputState {
    std::deque<Event> queue;
    std::vector<Touch> touches;
    Vec2 pointer{0, 0};
    float wheel = 0;
    KeySet held, pressed, released, typed;
    std::string text;
    bool editKeyTyped = false;
    bool textEntry = false;
    Vec3 tilt{0, 0, 0};
};

InputState state;

size_t Bit(Key key) { return static_cast<size_t>(key); }

bool IsEditKey(Key key) {
    constexpr Key kEditKeys[] = {Key::Escape, Key::Enter, Key::Tab,  Key::Backspace, Key::Delete,
                                 Key::Home,   Key::End,   Key::Left, Key::Right};
    return std::ranges::count(kEditKeys, key) > 0;
}

// The pointer holds only until `touches` next grows or shrinks.
Touch* ListedTouch(int finger) {
    const auto found = std::ranges::find(state.touches, finger, &Touch::finger);
    return found == state.touches.end() ? nullptr : &*found;
}

void MoveTo(Touch& touch, Vec2 position) {
    // Adds up, so several moves applied in one frame give their whole distance.
    touch.delta += position - touch.position;
    touch.position = position;
    state.pointer = position;
}

bool ApplyTouchDown(int finger, Vec2 position) {
    // A finger whose touch ended this frame waits until ForgetLastFrame has removed the old entry;
    // a second down for a finger still touching is dropped.
    if (const Touch* touch = ListedTouch(finger)) return !touch->ended;
    state.touches.push_back({.finger = finger, .position = position, .began = true});
    state.pointer = position;
    return true;
}

// A touch's first frame shows where it landed, so that the press goes to what was under it.
bool ApplyTouchMove(int finger, Vec2 position, bool ends) {
    Touch* touch = ListedTouch(finger);
    if (!touch || touch->ended) return true;
    // A down and up queued together thus take two frames: the first shows `began`, the second
    // `ended`, and the third no longer lists the touch.
    if (touch->began) return false;
    MoveTo(*touch, position);
    touch->ended = ends;
    return true;
}

bool ApplyKeyDown(Key key) {
    // Each repeat gets a frame of its own, and a new press waits out the frame of the key's
    // release.
    if (state.typed[Bit(key)] || state.released[Bit(key)]) return false;
    if (IsEditKey(key)) {
        if (!state.text.empty()) return false;
        state.editKeyTyped = true;
    }
    // Must come before `held` is set: a repeat finds the key held, so it counts as typed but not
    // as pressed.
    state.pressed[Bit(key)] = !state.held[Bit(key)];
    state.held[Bit(key)] = true;
    state.typed[Bit(key)] = true;
    return true;
}

bool ApplyKeyUp(Key key) {
    if (state.pressed[Bit(key)]) return false;
    // A release for a key that isn't held changes nothing, yet counts as applied so that it leaves
    // the queue.
    if (state.held[Bit(key)]) state.released[Bit(key)] = true;
    state.held[Bit(key)] = false;
    return true;
}

bool ApplyReleaseAll() {
    // Waits like a single release would, so no key or touch begins and ends in one frame.
    if (state.pressed.any() || Input::PointerPressed()) return false;
    state.released |= state.held;
    state.held.reset();
    for (Touch& touch : state.touches) {
        if (!touch.ended) touch.ended = touch.cancelled = true;
    }
    return true;
}

// Has to run before the queue does: the flags cleared here are what waiting events wait on.
void ForgetLastFrame() {
    std::erase_if(state.touches, [](const Touch& touch) { return touch.ended; });
    for (Touch& touch : state.touches) {
        touch.began = false;
        touch.delta = {0, 0};
    }
    state.wheel = 0;
    state.pressed = state.released = state.typed = {};
    state.text.clear();
    state.editKeyTyped = false;
}

void Queue(Event event) { state.queue.push_back(std::move(event)); }

void ApplyInput() { InputFeed::BeginFrame(); }
FRAME_SYSTEM(Input, ApplyInput);

}  // namespace

const std::vector<Touch>& Input::Touches() { return state.touches; }

std::optional<Touch> Input::FindTouch(int finger) {
    const Touch* touch = ListedTouch(finger);
    return touch ? std::optional(*touch) : std::nullopt;
}

bool Input::PointerPressed() { return std::ranges::any_of(state.touches, &Touch::began); }
// With no touches listed, all_of is true and the answer is false. A touch in its last frame no
// longer counts as held.
bool Input::PointerHeld() { return !std::ranges::all_of(state.touches, &Touch::ended); }
bool Input::PointerReleased() { return std::ranges::any_of(state.touches, &Touch::ended); }
Vec2 Input::PointerPosition() { return state.pointer; }
float Input::Wheel() { return state.wheel; }

bool Input::KeyPressed(Key key) { return state.pressed.test(Bit(key)); }
// `held` stays set, so KeyHeld still answers true and the later key up is still reported as a
// release.
void Input::Swallow(Key key) { state.pressed[Bit(key)] = state.typed[Bit(key)] = false; }
bool Input::KeyHeld(Key key) { return state.held.test(Bit(key)); }
bool Input::KeyReleased(Key key) { return state.released.test(Bit(key)); }
bool Input::KeyTyped(Key key) { return state.typed.test(Bit(key)); }

const std::string& Input::TypedText() { return state.text; }
void Input::SetTextEntry(bool on) { state.textEntry = on; }
bool Input::IsTextEntryOn() { return state.textEntry; }
Vec3 Input::Tilt() { return state.tilt; }

void InputFeed::TouchDown(int finger, Vec2 position) {
    Queue([=] { return ApplyTouchDown(finger, position); });
}

void InputFeed::TouchMove(int finger, Vec2 position) {
    Queue([=] { return ApplyTouchMove(finger, position, false); });
}

void InputFeed::TouchUp(int finger, Vec2 position) {
    Queue([=] { return ApplyTouchMove(finger, position, true); });
}

void InputFeed::Hover(Vec2 position) {
    Queue([=] {
        // Keeps the pointer where the press landed for that whole frame.
        if (Input::PointerPressed()) return false;
        state.pointer = position;
        return true;
    });
}

void InputFeed::Wheel(float notches) {
    Queue([=] {
        state.wheel += notches;
        return true;
    });
}

void InputFeed::KeyDown(Key key) {
    Queue([=] { return ApplyKeyDown(key); });
}

void InputFeed::KeyUp(Key key) {
    Queue([=] { return ApplyKeyUp(key); });
}

void InputFeed::Text(std::string utf8) {
    Queue([text = std::move(utf8)] {
        // The counterpart of the check in ApplyKeyDown. "ab", Backspace and "c" queued together
        // take three frames, one each.
        if (state.editKeyTyped) return false;
        state.text += text;
        return true;
    });
}

void InputFeed::Tilt(Vec3 acceleration) {
    Queue([=] {
        state.tilt = acceleration;
        return true;
    });
}

void InputFeed::ReleaseAll() { Queue(ApplyReleaseAll); }

// Also clears text entry, tilt and the pointer position.
void InputFeed::Reset() { state = {}; }

// An event is popped only after it returns true, so a waiting one is tried again next frame.
void InputFeed::BeginFrame() {
    ForgetLastFrame();
    while (!state.queue.empty() && state.queue.front()()) state.queue.pop_front();
}

// Still true after BeginFrame if an event is waiting for a later frame.
bool InputFeed::HasPendingEvents() { return !state.queue.empty(); }
