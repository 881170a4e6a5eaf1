// Strikes up close and the heavy attack.
#include "engine/collision/BoxCollider.h"
#include "fighter/Duel.h"

namespace {

TEST(Melee, AStrikeOnALyingEnemyWithinReachGetsItUpToBeHit) {
    const Duel duel;
    duel.target->PlayAnimGetHitKnockdown(false, 1);
    // Waits until the enemy lies with more than half a second of recovery left. The recovery of 0
    // right after the strike is then the work of the strike and not of time.
    ASSERT_TRUE(Sparring::RunUntil([&] { return duel.target->currentKnockdownRecoverTime > 0.5f; }));
    Duel::Place(duel.caster, duel.target->Position().x - 1);
    duel.caster->Attack();
    EXPECT_EQ(duel.target->currentKnockdownRecoverTime, 0);
    EXPECT_TRUE(duel.target->hitBox->IsEnabled());
    EXPECT_EQ(duel.target->hitBox->size, duel.caster->hitBoxStand->size);
}

TEST(Melee, ATrueFormForStrikingEndsAfterItsFirstStrike) {
    Duel duel;
    duel.caster->isTransMelee = true;
    duel.Transform();
    // Cleared after `Transform`, so that the form is able to end.
    duel.caster->isTransForever = false;
    Duel::Place(duel.caster, duel.target->Position().x - 1);
    // A second without a strike leaves the form on, which shows that it is the strike that ends
    // it.
    RunSeconds(1);
    ASSERT_TRUE(duel.caster->isOnTrans);
    duel.caster->Attack();
    EXPECT_TRUE(Sparring::RunUntil([&] { return !duel.caster->isOnTrans; }, 3));
}

TEST(Melee, TheHeavyAttackWantsRoomAndNoCooldown) {
    const Duel duel;
    // The least range itself is enough, and 0.01 less is not. The cooling row has to come last,
    // because no time passes between rows and its cooldown would spoil the ones after it.
    const struct {
        float gap;
        bool isCooling, isReady;
    } cases[] = {{ConfigManager::minHeavyAttackRange, false, true},
                 {ConfigManager::minHeavyAttackRange - 0.01f, false, false},
                 {3, true, false}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.gap);
        Duel::Place(duel.caster, duel.target->Position().x - row.gap, 1);
        if (row.isCooling) duel.caster->AddSkillCooldown(duel.caster->heavyAttackData->id, 5);
        EXPECT_EQ(duel.caster->isHeavyAttackReady(), row.isReady);
    }
}

}  // namespace
