/*
 * Tests the computer's fighter, first in single decisions and then in whole fights.
 * ComputerFighter sets up a sparring ring, records the names of the actions the controller reports
 * and lets each test fix the chances and positions before it enables the controller. The
 * ComputerLevels tests instead play complete matches between two computer fighters and count wins,
 * so they check that higher levels and better stats pay off in the end.
 */
#include "data/ConfigManager.h"
#include "data/HeroStats.h"
#include "match/GameManager.h"
#include "skills/ai/AIController.h"
#include "support/Sparring.h"

namespace {

/// The computer's fighter is the ring's target, and acts only once a test enables its controller.
class ComputerFighter : public testing::Test {
protected:
    // Starts at the top level and keeps a list of every action reported, which the tests search
    // later.
    ComputerFighter() {
        ai.ApplyDifLevel(AIController::kTopLevel, false);
        ai.onAction.Connect([this](const std::string& action) { actions.push_back(action); });
    }

    // Enables the controller only now, so the caller's set-up is finished before the first
    // decision. Returns false if the action has not come within the limit.
    bool RunUntilAction(const std::string& action) {
        ai.SetEnabled(true);
        return Sparring::RunUntil([&] { return Contains(actions, action); }, 5);
    }

    // Members are initialised in the order they are declared, so the ring has to come first: the
    // references below are taken from the match it has set up.
    Sparring ring{"Goku", "Goku"};
    GameManager& match = *GameManager::instance();
    AIController& ai = *match.aiCtrl;
    BaseCharacter &me = *ring.target, &enemy = *ring.caster;
    std::vector<std::string> actions;
};

TEST_F(ComputerFighter, ItsLevelComesFromTheCallTheMatchOrItsPower) {
    ConfigManager::maxAIPowerRating = 5000;
    me.heroStats->powerRating = 1234;
    struct Case {
        int asked, ofMatch;
        bool isForced, isTraining, isLord;
        int level;
    };
    // An asked or match level of -1 means none is given. Then the power decides: 1234 of 5000
    // gives 2, which rises to 3 when forced or for a lord. An asked 1 becomes 2 when forced, but
    // not in training, and a lord keeps a level that the call or the match names.
    for (const Case& c : {Case{5, -1, true, false, false, 5},
                          {1, -1, true, false, false, 2},
                          {1, -1, true, true, false, 1},
                          {-1, -1, false, false, false, 2},
                          {-1, -1, true, false, false, 3},
                          {-1, 0, false, false, false, 0},
                          {-1, -1, false, false, true, 3},
                          {-1, 1, false, false, true, 1},
                          {1, -1, false, false, true, 1}}) {
        GameManager::instance()->setUp.aiLevel = c.ofMatch;
        GameManager::instance()->setUp.gameType = c.isLord ? GameType::Galaxy : GameType::Versus;
        GameManager::instance()->setUp.isSystemBoss = c.isLord;
        match.isTraining = c.isTraining;
        ai.ApplyDifLevel(c.asked, c.isForced);
        EXPECT_EQ(ai.aiLevel, c.level) << c.asked << " " << c.ofMatch << " " << c.isForced << " " << c.isLord;
    }
    // The last row leaves the shared set-up on Galaxy, so the type is put back to Training.
    GameManager::instance()->setUp.gameType = GameType::Training;
}

TEST_F(ComputerFighter, LockedAndForbiddenSkillsAreNeverChosen) {
    me.canSkill0 = me.canSkill2 = true;
    me.canSkill1 = false;
    ai.ApplyDifLevel(AIController::kTopLevel, false);
    // Slots count from 0, so the locked skill 1 is missing here, and canUseSkill3 governs slot 2.
    // The list is built in ApplyDifLevel, which is why it is called again after each change.
    EXPECT_EQ(ai.availSkillSlots, (std::vector{0, 2}));
    GameManager::instance()->setUp.canUseSkill3 = 0;
    ai.ApplyDifLevel(AIController::kTopLevel, false);
    EXPECT_EQ(ai.availSkillSlots, std::vector{0});

    // Slot 0 is the only one available and its chance is 0, so there is nothing to choose and the
    // slot equipped before must stay.
    ai.randomSkillChances = {0};
    me.ForceEquipSkillSlot(2);
    ai.SelectRandomSkill();
    EXPECT_EQ(me.SelectedSkillSlot(), 2);
}

TEST_F(ComputerFighter, ItAttacksLessWhenBehindOrDrained) {
    ai.maxOffensePrio = 0.8f;
    me.SetHealth(0.3f * me.maxHealth);
    enemy.SetHealth(0.9f * enemy.maxHealth);
    // The priority scales with the ratio of the health shares: 0.8 * 0.3 / 0.9 is about 0.267. An
    // enemy in transformation cuts that to a quarter, about 0.067, and nearly empty mana brings it
    // to 0.08.
    EXPECT_NEAR(ai.offensePrio(), 0.266f, 0.001f);
    enemy.isOnTrans = true;
    EXPECT_NEAR(ai.offensePrio(), 0.067f, 0.001f);
    enemy.isOnTrans = false;
    me.SetMana(0.04f * me.maxMana);
    EXPECT_NEAR(ai.offensePrio(), 0.08f, 0.001f);
    // The minimum is set above the maximum of 0.8, which shows that the lower bound has the last
    // word.
    ai.minOffensePrio = 1;
    EXPECT_EQ(ai.offensePrio(), 1);
}

TEST_F(ComputerFighter, ItSeesAShotComingAndLeavesItsLevel) {
    // Attacks, random height changes, blocks and shields are all switched off and the reaction is
    // made certain and almost immediate, so evading is the one answer left to the shot.
    ai.isOffenseEnabled = false;
    ai.currentChangeHeightTime = ai.currentTimeTillRandomMiniShield = 99;
    ai.aiDefRanBlock = ai.aiDefRanShield = 0;
    ai.reactionChance = ai.maxEvadeChance = 1;
    ai.timeTillNextReaction = {0.01f, 0.01f};
    Sparring::Place(ring.caster, -5);
    ring.Cast(0);
    EXPECT_TRUE(RunUntilAction("EVADE"));
    // True marks a level in danger: the shot flies along the lowest one, so the fighter goes up to
    // level 1 and takes no damage.
    EXPECT_EQ(ai.unsafeLevels, (AIThreats::Levels{true, false, false}));
    RunSeconds(1);
    EXPECT_EQ(me.heightLevel(), 1);
    EXPECT_EQ(ring.Damage(), 0);
    // From level 1, levels 0 and 2 are equally near, and the lower one is taken. With every level
    // in danger the result is -1.
    EXPECT_EQ(ai.GetClosestSafeHeight({false, true, false}), 0);
    EXPECT_EQ(ai.GetClosestSafeHeight({true, true, true}), -1);
}

TEST_F(ComputerFighter, ASkillPursuitBacksOffThenChargesToItsTarget) {
    Sparring::Place(ring.caster, 1);
    me.canSkill1 = true;
    ai.SetSkillSlot(1);
    ai.targetMedMultOverride = 2;
    ai.StartSkillPursuit();
    ASSERT_TRUE(RunUntilAction("RELEASE CHARGING"));
    // The fighters start only 1 apart, so a distance beyond maxDashRange at the release shows that
    // it backed off first. The charge multiplier must be the override of 2.
    EXPECT_GT(me.DistanceToEnemy(), ConfigManager::maxDashRange);
    EXPECT_EQ(me.totalMedChargeMult(), 2);
}

TEST_F(ComputerFighter, AMeleePursuitFollowsTheEnemyUp) {
    Sparring::Place(ring.caster, -1, 1);
    ai.StartMeleePursuit();
    ai.SetEnabled(true);
    // The enemy stands one level higher, so the melee hit can only land once the fighter has
    // followed it up.
    EXPECT_TRUE(Sparring::RunUntil([this] { return enemy.health() < Sparring::kHealth; }, 3));
    EXPECT_EQ(me.heightLevel(), 1);
}

TEST_F(ComputerFighter, AHeightThatTheEnemyBarsIsGivenUpAndItActsAgain) {
    // Landed on top of it at the stage's edge, the enemy stands in the way up; carried, it is never pushed aside.
    constexpr float kEdge = -10, kOverlap = 0.1f;
    Sparring::Place(ring.target, kEdge);
    Sparring::Place(ring.caster, kEdge + kOverlap);
    enemy.isCarried = true;
    ai.targetHeightLevel = 1;
    ai.SetEnabled(true);
    EXPECT_TRUE(Sparring::RunUntil([this] { return !actions.empty(); }, 3));
    // The target level falls back to the level it stands on; otherwise it would go on trying to
    // climb and never act.
    EXPECT_EQ(ai.targetHeightLevel, me.heightLevel());
}

TEST(ComputerLevels, TheTopLevelBeatsTheLowestInMirrorFights) {
    constexpr int kFights = 50, kLeastWins = 40;
    Sparring ring("Goku", "Goku");
    GameManager& match = *GameManager::instance();
    match.aiCtrl->SetEnabled(true);
    match.isAuto = true;
    int wins = 0;
    for (int fight = 0; fight < kFights; ++fight) {
        const std::string hero = At(ConfigManager::baseHeroIds, fight % Count(ConfigManager::baseHeroIds));
        GameManager::instance()->setUp.char0stats = HeroStats::GetMaxHeroStats(hero, GameType::Training, hero);
        // The right fighter gets a copy of the stats, so the two are equal at the start but do not
        // share one object.
        GameManager::instance()->setUp.char1stats =
            std::make_shared<HeroStats>(*GameManager::instance()->setUp.char0stats);
        match.StartGame();
        ASSERT_TRUE(Sparring::RunUntil([] { return GameManager::isGameStarted; }));
        match.OnAutoClicked(true);

        // The master changes sides with every fight, so an advantage of one side cannot decide the
        // count. The fighters are fetched after StartGame, which creates them for this match.
        const bool isMasterLeft = fight % 2 == 0;
        const Ref<BaseCharacter> master = isMasterLeft ? match.char0 : match.char1, novice = master->bcEnemy;
        master->canDie = novice->canDie = true;
        master->myAI->ApplyDifLevel(AIController::kTopLevel, false);
        novice->myAI->ApplyDifLevel(0, false);
        ASSERT_TRUE(Sparring::RunUntil([&] { return master->isDead || novice->isDead; }, 600)) << hero;
        // A fight in which both die is no win for the master, which makes the required 40 of 50
        // stricter.
        if (!master->isDead) ++wins;
    }
    RecordProperty("wins", wins);
    EXPECT_GE(wins, kLeastWins);
}

/// The hero with the health and damage bonus that a row gives and no armour, so that twins differ in nothing else.
std::shared_ptr<HeroStats> Twin(const std::string& hero, float health, float damageBonus) {
    using enum HeroStatId;
    const std::shared_ptr<HeroStats> stats =
        HeroStats::GetLinearHeroStats(hero, GameType::Training, hero, nullptr, 1, 0, 0);
    stats->finalStats[Health] = health;
    // Armour and resistance are both zeroed, so health and the damage bonus work without any
    // reduction.
    stats->finalStats[Armor] = stats->finalStats[Resist] = 0;
    stats->finalStats[Melee] = stats->finalStats[Spell] = damageBonus;
    return stats;
}

TEST(ComputerLevels, MoreHealthAndDamageBeatTheWeakerTwinUnderTheSameSkill) {
    struct Row {
        const char* hero;
        int skill;
        float weakHealth, strongHealth, weakBonus, strongBonus;
    };
    constexpr Row kRows[] = {
        {"Goku", 3, 1000, 1500, 0, 0.5f},
        {"Thor", 1, 800, 1200, 0.2f, 0.8f},
    };
    constexpr int kFights = 6;
    Sparring ring("Goku", "Goku");
    GameManager& match = *GameManager::instance();
    match.aiCtrl->SetEnabled(true);
    match.isAuto = true;
    for (const Row& row : kRows) {
        int wins = 0;
        for (int fight = 0; fight < kFights; ++fight) {
            // Three fights of the six are played from each side.
            const bool isStrongLeft = fight % 2 == 0;
            const auto strong = Twin(row.hero, row.strongHealth, row.strongBonus);
            const auto weak = Twin(row.hero, row.weakHealth, row.weakBonus);
            GameManager::instance()->setUp.char0stats = isStrongLeft ? strong : weak;
            GameManager::instance()->setUp.char1stats = isStrongLeft ? weak : strong;
            // Seeding before the match starts gives each fight its own fixed random sequence, from
            // 1 to 6.
            Random::Seed(fight + 1);
            match.StartGame();
            ASSERT_TRUE(Sparring::RunUntil([] { return GameManager::isGameStarted; }));
            match.OnAutoClicked(true);

            const Ref<BaseCharacter> stronger = isStrongLeft ? match.char0 : match.char1, weaker = stronger->bcEnemy;
            stronger->canDie = weaker->canDie = true;
            for (const Ref<BaseCharacter>& fighter : {stronger, weaker}) fighter->myAI->ApplyDifLevel(row.skill, false);
            ASSERT_TRUE(Sparring::RunUntil([&] { return stronger->isDead || weaker->isDead; }, 600)) << row.hero;
            if (!stronger->isDead) ++wins;
        }
        // Asks for more than half: of 6 fights at least 4 must be won, since 2 * 3 = 6 is not
        // greater than 6.
        EXPECT_GT(2 * wins, kFights) << row.hero << " won " << wins;
    }
}

}  // namespace
