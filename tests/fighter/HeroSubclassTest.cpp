// The heroes whose fighter class changes the common rules.
#include "fighter/Duel.h"
#include "fighter/heroes/Ice0.h"

namespace {

bool EveryBoxSlipsBehind(const BaseCharacter& fighter) {
    for (const Ref<AttackBox>& box : fighter.attackBoxes) {
        if (!box->teleportOwnerOnHit) return false;
    }
    // Without boxes the loop proves nothing, so an empty list counts as a failure here. In
    // `NoBoxSlipsBehind` an empty list passes.
    return !fighter.attackBoxes.empty();
}

bool NoBoxSlipsBehind(const BaseCharacter& fighter) {
    for (const Ref<AttackBox>& box : fighter.attackBoxes) {
        if (box->teleportOwnerOnHit) return false;
    }
    return true;
}

TEST(Ice0, OnlyItsTrueFormSlowsTimeWithEachStrikeAndSlipsBehindTheVictim) {
    Duel duel("Vivi");
    ASSERT_TRUE(duel.caster.As<Ice0>());
    EXPECT_TRUE(NoBoxSlipsBehind(*duel.caster));

    duel.Transform();
    EXPECT_TRUE(EveryBoxSlipsBehind(*duel.caster));
    duel.caster->Attack();
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);

    // This call takes the fighter back to its normal form, and the boxes must lose the flag with
    // it.
    duel.caster->DoTransformation(true, true);
    EXPECT_TRUE(NoBoxSlipsBehind(*duel.caster));
    // The slowed time from the first strike has to wear off first, or the last check would read
    // that instead of the effect of the second strike.
    ASSERT_TRUE(Sparring::RunUntil([] { return Time::Scale() == 1; }));
    duel.caster->Attack();
    EXPECT_EQ(Time::Scale(), 1) << "the normal form strikes at full speed";
}

}  // namespace
