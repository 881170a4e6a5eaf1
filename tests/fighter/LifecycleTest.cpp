// A pooled fighter used again.
#include "fighter/Duel.h"

namespace {

TEST(Lifecycle, ASecondSpawnStartsAfreshButRemembersTheRevive) {
    const Duel duel;
    BaseCharacter& fighter = *duel.caster;
    fighter.Revive(0.5f);
    RunSeconds(2.5f);
    // Low health, a cooldown and a freeze of 5 s each are left on the fighter. No time passes
    // before the spawn, so none of them can have run out by itself.
    fighter.SetHealth(10);
    fighter.AddSkillCooldown(fighter.sonicId, 5);
    fighter.ApplyDebuff_Frozen(5);

    fighter.Spawn();
    EXPECT_EQ(fighter.health(), fighter.maxHealth);
    EXPECT_EQ(fighter.mana(), fighter.maxMana);
    EXPECT_FALSE(fighter.CheckSkillCoolingDown(fighter.sonicId));
    EXPECT_FALSE(fighter.IsFrozen());
    EXPECT_FALSE(fighter.isDead);
    EXPECT_TRUE(fighter.revived) << "the match reads it at the end";
}

}  // namespace
