#pragma once

#include <array>

#include "engine/core/Ref.h"

class SkillProjectile;

/// What a computer fighter saw coming at its latest look.
struct AIThreats {
    /// A flag for each height level.
    using Levels = std::array<bool, 3>;

    Levels unsafeLevels{};
    /// -1 when no level is safe.
    int closestSafeLevel = 0;
    bool isIncomingMelee = false, isIncomingRanged = false, isIncomingUlti = false;
    /// A bomb falls on the fighter, somewhere within `incomingBombRange` along x.
    bool isIncomingRangedV = false;
    std::array<float, 2> incomingBombRange{};
    bool incomingPierceShield = false, canBlockIncoming = false;
    int maxIncomingPowerMult = 0;
    bool isInZapRange = false, zapBombCanBeDestroyed = false, isInGravityField = false;
    /// The enemy's lightning cage, and a linked bomb of its that lies in the line of fire.
    Ref<SkillProjectile> zeusUltiProj, targetZapBomb;
    /// -1 wants out of a lightning ball's blast, and 1 wants in.
    int lightningBallDistanceReq = 0;
    bool gotTooManyMeleeHits = false, isEnemyChargingSkill = false;
};
