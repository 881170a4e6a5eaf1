#pragma once

#include "engine/core/Maths.h"

/// The arc of a body that was knocked down: it brakes ever harder, rebounds from the map's edges, and falls.
struct KnockdownFlight {
    static constexpr float _knockdownFlySpeed = 10;
    /// How fast a flight that begins at this height starts: twice as fast from the top level as from the ground.
    static float StartSpeedAt(float y);

    void Launch(bool toLeft, float speed) { *this = {toLeft, speed}; }
    /// The position a moment later; `drag` scales the sideways and the falling motion.
    Vec3 Advance(Vec3 position, float floorY, float dt, Vec2 drag = {1, 1});
    bool HasLanded(float y, float floorY) const { return currentKnockdownFlySpeed <= 0 && y <= floorY; }

    bool knockdownFlyToLeft = false;
    float currentKnockdownFlySpeed = 0;
    float currentKnockdownFlySpeedAdd = 0;
    float currentFallSpeed = 0;
};
