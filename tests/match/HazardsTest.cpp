/*
 * Runs whole matches on maps with hazards (a charged ball, a railgun, minions, water) and checks
 * what they do to the fighters. Start hands the teams and the map over, loads the fight scene,
 * switches the AI off and returns once the round runs. After that the tests mostly wait for a
 * condition, as the hazards act at their own pace. Match and Player look the match and its active
 * hero up on each call, so they stay right after a switch or a new round.
 */
#include "data/HeroStats.h"
#include "engine/render/Camera.h"
#include "fighter/BossShield.h"
#include "match/GameManager.h"
#include "match/maps/AutoRailgun.h"
#include "match/maps/LightningBall.h"
#include "match/maps/MapRailgun.h"
#include "match/maps/MapZeus.h"
#include "match/maps/MinionBase.h"
#include "match/maps/MinionSpawner.h"
#include "skills/ai/AIController.h"
#include "support/HandOver.h"
#include "support/Sparring.h"

namespace {

/// A running round in which both heroes stand still, so that only the map acts.
class Hazards : public testing::Test {
protected:
    void Start(const std::string& mapId, const std::vector<std::string>& team = {"Goku"}) {
        game.Run("until scene MainGUI");
        const auto stats = [](const std::string& id) { return HeroStats::GetMaxHeroStats(id, GameType::Versus); };
        GameManager::HeroStatsList mine;
        for (const std::string& id : team) mine.push_back(stats(id));
        // Has to be set before the fight scene loads, which builds the match from it. A team of
        // more than one also sets the flag that the tag tests need.
        GameManager::handedOver =
            HandOver(GameType::Versus, mine, {stats("Hulk"), stats("Thor")}, team.size() > 1, mapId);
        game.Run("scene \"Main Ingame\"\n until scene \"Main Ingame\"");
        Match().aiCtrl->SetEnabled(false);
        ASSERT_TRUE(RunUntil([] { return GameManager::isGameStarted; }));
    }

    static bool RunUntil(const std::function<bool()>& condition, float seconds = 20) {
        return Sparring::RunUntil(condition, seconds);
    }
    static GameManager& Match() { return *GameManager::instance(); }
    static BaseCharacter& Player() { return *Match().char0; }

    DrivenGame game{{.save = kVeteranSave}};
};

TEST_F(Hazards, AStruckBallOverchargesOnlyThoseWithinItsReach) {
    Start("Map0_0", {"Dark1"});
    const Ref<MapZeus> map = EnvironmentManager::instance()->mapZeus;
    // Waits for the charge to be off and then on, so that the test begins at the start of a charge
    // and not somewhere within one. The times below count from there.
    ASSERT_TRUE(RunUntil([&] { return !map->currentChargeTime.IsRunning(); }));
    ASSERT_TRUE(RunUntil([&] { return map->currentChargeTime.IsRunning(); }));
    // The ball goes 1.5 units beside the player, with the opponent left out of its reach. Clearing
    // both countdowns makes sure that one found running later comes from this strike.
    map->targetBall->SetPosition(Player().Position() - kRight * 1.5f);
    Player().overchargeDur = Match().char1->overchargeDur = Countdown::kOff;

    // The strike falls between 1.9 and 2.3 seconds into the charge. It also drains the player's
    // mana to under a tenth.
    RunSeconds(1.9f);
    EXPECT_FALSE(Player().overchargeDur.IsRunning());
    RunSeconds(0.4f);
    EXPECT_TRUE(Player().overchargeDur.IsRunning());
    EXPECT_LT(Player().mana(), 0.1f * Player().maxMana);
    EXPECT_FALSE(Match().char1->overchargeDur.IsRunning());
}

TEST_F(Hazards, TheRailgunHurtsThePlayerFromAfarAndShowsItselfInAnInset) {
    Start("Map3_0");
    // The waits follow one another, so the order counts: the inset opens, the player is hurt, and
    // then the inset closes.
    ASSERT_TRUE(RunUntil([] { return Match().camPIP->IsActive(); }));
    EXPECT_TRUE(RunUntil([] { return Player().health() < Player().maxHealth; }));
    EXPECT_TRUE(RunUntil([] { return !Match().camPIP->IsActive(); }));
}

TEST_F(Hazards, TheRailgunTurnsOnWhoeverIsActiveAfterASwitchOrANewRound) {
    Start("Map3_0", {"Goku", "Vivi"});
    const Ref<MapRailgun> map = EnvironmentManager::instance()->Get<MapRailgun>();
    ASSERT_TRUE(Match().TagTeam0Switch(1, true));
    // Gives the railgun a frame to take up the hero who has just come in.
    RunFrames();
    EXPECT_EQ(map->railgun->bcEnemy->Name(), "Vivi");

    Match().StartGame();
    // The new round needs the AI switched off again, or a blow from the opponent could pass for
    // the railgun's damage.
    Match().aiCtrl->SetEnabled(false);
    EXPECT_TRUE(RunUntil([] { return Player().health() < Player().maxHealth; }, 30));
    // Compares the fighters themselves and not their names, so a reference kept from the round
    // before would fail even for the same hero. The shield, too, must belong to the new opponent
    // and start at that fighter's full health.
    EXPECT_EQ(map->railgun->bcEnemy, Match().char0);
    EXPECT_EQ(map->bossShield->owner, Match().char1);
    EXPECT_FLOAT_EQ(map->bossShield->health(), Match().char1->maxHealth);
    EXPECT_TRUE(Match().char1->isProtected);
}

TEST_F(Hazards, MinionsAttackTheActiveHeroAndTheirDeathDecidesNothing) {
    Start("Map1_0", {"Goku", "Vivi"});
    const Ref<MinionSpawner> spawner = At(Match().minionSpawners, 0);
    const Ref<MinionBase> minion = At(spawner->minions, 0);
    ASSERT_TRUE(Match().TagTeam0Switch(1, true));
    EXPECT_TRUE(RunUntil([] { return Player().health() < Player().maxHealth; }));
    EXPECT_EQ(minion->bcEnemy->Name(), "Vivi");

    // A minion's death must not be taken for a fighter's: the round goes on and the opponent is
    // still Hulk.
    spawner->DestroyMinions();
    EXPECT_TRUE(RunUntil([&] { return !minion->IsActive(); }, 3));
    EXPECT_FALSE(Match().IsRoundDecided());
    EXPECT_EQ(Match().char1->Name(), "Hulk");

    spawner->SpawnMinion();
    // The player has been hurt already, so a comparison with full health would pass at once. Only
    // a further loss shows that the minion spawned again is fighting.
    const float health = Player().health();
    EXPECT_TRUE(RunUntil([&] { return Player().health() < health; })) << "a reused minion must fight too";

    Match().StartGame();
    ASSERT_TRUE(RunUntil([] { return GameManager::isGameStarted; }));
    // The new round starts with a single minion; those of the last one must not add up.
    EXPECT_EQ(spawner->minions.size(), 1u);
}

TEST_F(Hazards, WaterSlowsTheFightersAndMirrorsThem) {
    Start("Map2_0");
    // The slowdown is a factor on the hero's final speed, so the expected value follows the stats
    // and holds no fixed number.
    EXPECT_FLOAT_EQ(Player().moveSpeed, Player().FinalStat(HeroStatId::MoveSpeed) * Player().underWaterSpeed);
    EXPECT_TRUE(Match().water2d->Get<Camera>()->HasPicture());
}

}  // namespace
