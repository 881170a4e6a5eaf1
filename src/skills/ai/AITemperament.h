#pragma once

#include <array>

class Json;

/// How a hero likes to fight when the computer plays it: weights for defence and offence, at range and in melee.
struct AITemperament {
    /// From the "AI" block of a hero's record. Throws when it lacks a key.
    void ReadTemperament(const Json& block);

    float aiDefRanEvade = 1, aiDefRanBlock = 1, aiDefRanShield = 1;
    float aiDefMelEvade = 1, aiDefMelBlock = 1, aiDefMelShield = 1;
    float aiOffRanShield = 0.5f, aiOffRanUlti = 1, aiOffMelQuick = 1, aiOffMelHeavy = 1;
    float aiOffMeleeChance = 0.4f;
    /// Scatter, beam and ball, in the order of the slots.
    std::array<float, 3> aiOffSkillChances{};
};
