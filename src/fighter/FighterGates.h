#pragma once

#include <array>

/// What a lesson may take from a fighter and must give back: its ways to move and fight, and how fast it recovers.
struct FighterGates {
    bool moveX = true, moveY = true;
    std::array<bool, 3> heights{true, true, true};
    std::array<bool, 3> skills{true, true, true};
    bool shield = true, heavy = true, trueForm = false;
    float healthRegen = 0, manaRegen = 0;
};
