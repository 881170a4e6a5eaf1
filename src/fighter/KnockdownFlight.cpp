/*
 * Launch clears every speed first, then each call of Advance brakes, moves and drops the body by
 * one time step, until HasLanded finds the flight spent and the body on the floor.
 */
#include "fighter/KnockdownFlight.h"

#include "match/GameManager.h"

namespace {
constexpr float kBraking = 40, kBrakingGrowth = 15, kGravity = 100, kReboundShare = 0.1f;
}

float KnockdownFlight::StartSpeedAt(float y) {
    const float span = GameManager::height2 - GameManager::height0;
    return _knockdownFlySpeed + _knockdownFlySpeed * std::abs(y - GameManager::height0) / span;
}

Vec3 KnockdownFlight::Advance(Vec3 position, float floorY, float dt, Vec2 drag) {
    currentKnockdownFlySpeedAdd += dt * kBrakingGrowth;
    // The braking itself grows by 15 a second from 40, so a start speed of 10 is used up after
    // about 0.24 seconds.
    currentKnockdownFlySpeed -= dt * (currentKnockdownFlySpeedAdd + kBraking);
    if (std::abs(position.x) > GameManager::mapWidth / 2) {
        knockdownFlyToLeft = position.x > 0;
        currentKnockdownFlySpeed *= kReboundShare;
    }
    position.x += (knockdownFlyToLeft ? -1.0f : 1.0f) * currentKnockdownFlySpeed * dt * drag.x;

    if (position.y > floorY) {
        currentFallSpeed += dt * kGravity;
        position.y -= currentFallSpeed * dt * drag.y;
    }
    // Stops the fall exactly at the floor, which HasLanded relies on.
    position.y = std::max(position.y, floorY);
    return position;
}
