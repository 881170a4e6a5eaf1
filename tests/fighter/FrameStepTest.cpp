// What a fighter does by itself from frame to frame.
#include "engine/collision/BoxCollider.h"
#include "fighter/Duel.h"

namespace {

TEST(FrameStep, HealthRegeneratesWithinItsBoundsAndNotWhileFrozen) {
    // The rate is a share of the greatest health per second: 0.01 x 200 = 2, so 100 becomes 102.
    // From 199.5 the same gain would reach 201.5 and is held at 200.
    const struct {
        const char* what;
        float rate, health, expected;
        bool isFrozen;
    } cases[] = {
        {"rising", 0.01f, 100, 102, false},
        {"falling", -0.01f, 100, 98, false},
        {"full", 0.01f, 199.5f, 200, false},
        {"frozen", 0.01f, 100, 100, true},
    };
    const Duel duel;
    BaseCharacter& fighter = *duel.caster;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        fighter.genHPPerSec = row.rate;
        fighter.SetHealth(row.health);
        // The freeze of 2 s outlasts the second that is measured.
        if (row.isFrozen) fighter.SetCurFrozenDur(2);
        RunSeconds(1);
        EXPECT_NEAR(fighter.health(), row.expected, 0.1f);
        fighter.genHPPerSec = 0;
        // With the rate back at 0, another 1.5 s makes 2.5 in total, so the freeze is over before
        // the duel goes on.
        RunSeconds(row.isFrozen ? 1.5f : 0);
    }
}

TEST(FrameStep, AnIdleFighterKeepsWithinReachOfALivingOpponent) {
    const Duel duel;
    const float reach = GameManager::maxCharDistance;
    ASSERT_GT(reach, 0);
    // The opponent stands at 2, so this is two units beyond the reach. The fighter comes back by
    // itself and stops half a unit inside the limit, not exactly on it.
    Duel::Place(duel.caster, 2 - reach - 2);
    RunSeconds(1.5f);
    EXPECT_NEAR(duel.caster->Position().x, 2 - reach + 0.5f, 0.05f);

    duel.target->isDead = true;
    // The same starting point as before, so the one difference is the dead opponent, and the
    // fighter must not move at all.
    Duel::Place(duel.caster, 2 - reach - 2);
    RunSeconds(1.5f);
    EXPECT_EQ(duel.caster->Position().x, 2 - reach - 2) << "nobody follows the dead";
}

TEST(FrameStep, TheMapsEdgeHoldsAFighterUnlessItIsFreeOfIt) {
    const Duel duel;
    const float edge = GameManager::mapWidth / 2;
    // The opponent waits near the edge, four units from where the caster is put, so the distance
    // between them does not draw the caster back.
    Duel::Place(duel.target, edge - 3);
    for (const bool isFree : {false, true}) {
        duel.caster->ignoreRangeRestriction = isFree;
        Duel::Place(duel.caster, edge + 1, 1);
        RunFrames(2);
        EXPECT_EQ(duel.caster->Position().x, isFree ? edge + 1 : edge);
    }
}

TEST(FrameStep, FightersOnOneLevelPushEachOtherApartButNotAcrossLevels) {
    const Duel duel;
    // On level 1 the caster is above the opponent and the gap of 0.2 must stay exact. On level 0
    // both stand on the ground, almost inside each other.
    for (const int level : {1, 0}) {
        Duel::Place(duel.caster, 0.2f, level);
        Duel::Place(duel.target, 0);
        RunSeconds(0.2f);
        const float gap = duel.caster->Position().x - duel.target->Position().x;
        if (level) {
            EXPECT_FLOAT_EQ(gap, 0.2f);
        } else {
            // Half the sum of both widths is the distance at which the boxes just touch, and 0.35
            // is kept on top of it, less a tolerance of 0.01. The scale is taken without its sign
            // because a mirrored fighter has a negative one. The gap itself keeps its sign, so the
            // caster must leave on the side where it stood.
            const float widths = (duel.caster->hitBox->size.x * std::abs(duel.caster->Object()->WorldScale().x) +
                                  duel.target->hitBox->size.x * std::abs(duel.target->Object()->WorldScale().x)) /
                                 2;
            EXPECT_GE(gap, widths + 0.35f - 0.01f);
        }
    }
}

}  // namespace
