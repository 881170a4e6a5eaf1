#pragma once

#include <cstdint>
#include <map>

#include "engine/core/Maths.h"

class Display;
union SDL_Event;

/// Turns the window's mouse, touch, key and text events into the engine's input.
class DesktopInput {
public:
    explicit DesktopInput(const Display& display);

    /// Events of other kinds are ignored.
    void Feed(const SDL_Event& event);
    /// Offers the system's input method only while a field takes text, so that it does not eat the controls' keys.
    void FollowTextEntry();

private:
    void FeedMouse(const SDL_Event& event);
    void FeedFinger(const SDL_Event& event);
    void FeedKey(const SDL_Event& event);
    Vec2 MousePoint(int x, int y) const;

    const Display& display_;
    /// From the system's number for each finger that is down to ours.
    std::map<int64_t, int> fingers_;
    int lastFinger_;
};
