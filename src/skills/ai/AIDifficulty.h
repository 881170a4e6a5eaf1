#pragma once

#include <vector>

class Json;

/// What a difficulty level allows a computer fighter, and how quick it makes it.
struct AIDifficulty {
    /// `[min, max]`, drawn uniformly.
    using Span = std::vector<float>;

    /// Throws when the entry lacks a key.
    void ReadLevel(const Json& entry);

    Span evadeDelay, miniShieldRandomUse, miniShieldHold, miniShieldReactionChance, timeTillRandomShield;
    Span timeTillNextAction, timeTillNextReaction, timeTillNextDash;
    Span meleePursuitTime, skillPursuitTime, changeHeightTime, aimOffsetY;
    float reactionChance = 1, maxOffensePrio = 1, maxEvadeChance = 1;
    /// The throw, the beam and the bomb.
    bool canUseSkill1 = false, canUseSkill2 = false, canUseSkill3 = false;
    bool canKnockdown = false, canUseHeavy = false, canBlock = false;
    /// The sonic blast.
    bool canUseShield = false;
    /// Breaking out of a chain of knockdowns, and keeping one going.
    bool canDefMultiKnockdown = false, canUseMultiKnockdown = false;
    /// A weight for each slot.
    std::vector<float> skillChance{1.0f / 3, 1.0f / 3, 1.0f / 3};
};
