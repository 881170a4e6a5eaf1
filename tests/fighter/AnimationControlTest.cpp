// How the fighter drives its animator.
#include "engine/animation/Animator.h"
#include "fighter/Duel.h"

namespace {

// The frost lasts 0.5 seconds, so 0.6 is past its end. The speed is first checked to be 1, which
// makes the last line a true return to the old pace.
TEST(AnimationControl, FrostAlmostStopsTheBodyAndTheThawGivesBackItsPace) {
    const Duel duel;
    const Animator& animator = *duel.caster->animator;
    ASSERT_EQ(animator.speed, 1);
    duel.caster->ApplyDebuff_Frozen(0.5f);
    RunFrames();
    EXPECT_FLOAT_EQ(animator.speed, 0.0001f);
    RunSeconds(0.6f);
    EXPECT_EQ(animator.speed, 1);
}

TEST(AnimationControl, AFlyingChargeHoldsTheUpperBodyUpright) {
    const Duel duel;
    duel.Equip(1);
    // One duel serves both heights, so the charge is cancelled and given frames to end before the
    // next; the flying case comes first, and its weight of 0.6 must not linger on the ground.
    for (const int level : {1, 0}) {
        SCOPED_TRACE(level);
        Duel::Place(duel.caster, -2, level);
        RunFrames(2);
        duel.caster->StartChargingMedium();
        RunFrames(3);
        ASSERT_TRUE(duel.caster->isChargingMedium);
        EXPECT_FLOAT_EQ(duel.caster->animator->LayerWeight(1), level ? 0.6f : 0);
        duel.caster->CancelMedium();
        RunFrames(3);
    }
}

}  // namespace
