// The player's orders while the fighter is afraid.
#include "data/ConfigManager.h"
#include "fighter/controls/CharController.h"
#include "match/GameManager.h"
#include "support/Sparring.h"
#include "support/TableEdit.h"

namespace {

TEST(FearfulPlayer, TakesNoOrdersUntilTheFearHasPassed) {
    Sparring ring("Goku", "Goku");
    // The orders arrive as key presses, so the controller has to be enabled to pass them on.
    GameManager::instance()->charCtrl->SetEnabled(true);
    BaseCharacter& me = *ring.caster;
    // A chance of 1 leaves nothing to luck, and the fear lasts one second.
    EditTables([&] {
        ConfigManager::CONFIG_SKILLS.Set("debuff", Json::ParseYaml("{Scare: {name: Scare, priority: 1, duration: 1, "
                                                                   "fearChance: 1, fearDur: 1}}"));
    });
    me.SetDebuff(1, "Scare", nullptr, -1);
    ASSERT_GT(me.curFearDur(), 0);
    // Both presses and their waits take about 0.6 s, which is inside that second.
    ring.game.Run("key J\nwait 0.3\nkey J\nwait 0.3");
    EXPECT_EQ(me.totalHeavyAttacks, 0);
    EXPECT_FALSE(me.isUsingMelee);

    // The end of the fear is not enough: the fighter must also be idle and out of its dash, or it
    // could leave the spot it is placed on next.
    ASSERT_TRUE(Sparring::RunUntil([&] { return me.curFearDur() <= 0 && me.isIdle() && !me.isDashing(); }));
    Sparring::Place(ring.caster, -1);
    ring.game.Run("wait 0.1\nkey J\nwait 0.3");
    EXPECT_EQ(me.totalHeavyAttacks, 1);
}

}  // namespace
