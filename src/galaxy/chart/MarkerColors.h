#pragma once

#include "engine/core/Color.h"

/// The status light of a system or a planet on the galaxy map.
constexpr Color MarkerColor(bool isOpen, bool isCompleted) {
    if (!isOpen) return {1, 0.435f, 0.435f, 1};
    return isCompleted ? Color{0.3725f, 0.9058f, 0.247f, 1} : Color{0.427f, 0.8196f, 1, 1};
}

/// A conquered planet glows at half strength, so that the planets still to take stand out.
constexpr Color PlanetMarkerColor(bool isOpen, bool isConquered) {
    Color color = MarkerColor(isOpen, isConquered);
    if (isConquered) color.a = 0.5f;
    return color;
}
