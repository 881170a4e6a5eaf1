// The online facade's own state: the league it reads, and the countdowns that it runs while the player is inside.
#include "arena/FirebaseMP.h"
#include "arena/User.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/scene/Template.h"
#include "support/DrivenGame.h"
#include "support/SmallGame.h"

namespace {

// A booted game with the player inside the arena area but without an arena. The facade keeps most
// of its state in statics, which outlive a test, so the ones that matter here are set again before
// each test.
class Facade : public testing::Test {
protected:
    void SetUp() override {
        game.Run("until scene MainGUI");
        FirebaseMP::myArena = nullptr;
        FirebaseMP::isInArena = true;
    }
    static FirebaseMP& Self() { return *FirebaseMP::instance(); }

    DrivenGame game{{.save = kVeteranSave}};
};

TEST_F(Facade, ReadsTheLadderOnceThreeRanksATier) {
    ConfigManager::CONFIG_Arena =
        Yaml(R"({serverId: TEST, mmrMod: 30, mmrDifRate: 0.001, maxStreak: 6, maxPlayers: 12, buffTimeMult: 2,
        time: {expire: 90, prep: 5, sum: 7},
        AI: {gameDelay: [20, 40], itemDelay: [30, 60], itemDelayDecrPerRank: 1, winRate: 0.4, winRatePerRank: 0.01},
        rank: {Iron: {powerDif: [1, 2, 3], promotion: [4, 5, 6], retention: [7, 8, 9], revive: [10, 20, 30],
                      duration: 2},
               Gold: {powerDif: [11, 12, 13], promotion: [14, 15, 16], retention: [17, 18, 19],
                      revive: [40, 50, 60], duration: 0.5}}})");
    Self().LoadConfig();
    const auto& ranks = FirebaseMP::flatRankConfig;
    ASSERT_EQ(ranks.size(), 6u);
    const struct {
        const char* name;
        int powerDif, promotion, retention, reviveCost;
        float duration;
    } expected[] = {{"Iron I", 1, 4, 7, 10, 120},   {"Iron II", 2, 5, 8, 20, 120},   {"Iron III", 3, 6, 9, 30, 120},
                    {"Gold I", 11, 14, 17, 40, 30}, {"Gold II", 12, 15, 18, 50, 30}, {"Gold III", 13, 16, 19, 60, 30}};
    // A tier has a single duration, which its three rows share and which is multiplied by 60:
    // Iron's 2 becomes 120 and Gold's 0.5 becomes 30.
    for (int rank = 0; rank < 6; ++rank) {
        const auto& row = expected[rank];
        EXPECT_EQ(ranks[rank].name, row.name);
        EXPECT_EQ(std::tuple(ranks[rank].powerDif, ranks[rank].promotion, ranks[rank].retention),
                  std::tuple(row.powerDif, row.promotion, row.retention))
            << row.name;
        EXPECT_EQ(ranks[rank].reviveCost, row.reviveCost) << row.name;
        EXPECT_FLOAT_EQ(ranks[rank].duration, row.duration) << row.name;
    }
    EXPECT_EQ(FirebaseMP::serverId, "TEST");
    EXPECT_EQ(FirebaseMP::baseMmrMod, 30);
    EXPECT_EQ(FirebaseMP::maxUsersPerArena, 12);
    EXPECT_FLOAT_EQ(FirebaseMP::arenaExpire, 90);
    EXPECT_FLOAT_EQ(Self().arenaPrepTime, 5);
    EXPECT_FLOAT_EQ(Self().arenaSumTime, 7);
    EXPECT_EQ(FirebaseMP::aiGameDelay, (std::vector<float>{20, 40}));

    // The boot read the shipped league already; a second start changes nothing.
    ConfigManager::CONFIG_Arena = Yaml("{serverId: OTHER, rank: {}}");
    // The second table has another server and an empty ladder, so reading it again would show in
    // both checks below.
    Self().InitDatabase();
    EXPECT_EQ(FirebaseMP::serverId, "TEST");
    EXPECT_EQ(FirebaseMP::flatRankConfig.size(), 6u);
}

// With a delay of 15 seconds, 14 seconds leave 1. Two more run it out after the first and take one
// second off the new round, which leaves 14.
TEST_F(Facade, WithoutAnArenaTheHostSyncComesRoundEveryFifteenSecondsUnlessStopped) {
    Self().curSyncHostDelay = FirebaseMP::syncHostDelay;
    Self().curAiGameDelay = 5;
    game.Run("wait 14");
    EXPECT_NEAR(Self().curSyncHostDelay, 1, 0.1f);
    game.Run("wait 2");
    EXPECT_NEAR(Self().curSyncHostDelay, 14, 0.1f) << "ran out, synced nothing and started over";
    EXPECT_FLOAT_EQ(Self().curAiGameDelay, 5) << "the rivals wait for a running arena";

    // A negative delay means stopped. Sixteen seconds is longer than a whole round, so a countdown
    // that still ran would have changed the value.
    Self().curSyncHostDelay = -1;
    game.Run("wait 16");
    EXPECT_FLOAT_EQ(Self().curSyncHostDelay, -1);

    FirebaseMP::isInArena = false;
    Self().curSyncHostDelay = 3;
    game.Run("wait 4");
    EXPECT_FLOAT_EQ(Self().curSyncHostDelay, 3) << "outside the arena nothing counts down";
}

// While the members are being fetched an update is dropped, not kept for later: after the flag
// falls, one relay gives one call and not two.
TEST_F(Facade, ChangesReachTheArenaScreenOnlyBetweenMemberFetches) {
    int updates = 0;
    FirebaseMP::OnUpdate = [&] { ++updates; };
    FirebaseMP::isGettingAMems = true;
    FirebaseMP::RelayUpdate();
    EXPECT_EQ(updates, 0);
    FirebaseMP::isGettingAMems = false;
    FirebaseMP::RelayUpdate();
    EXPECT_EQ(updates, 1);
    // The callback refers to a local counter, so it must be gone from the static before the test
    // returns.
    FirebaseMP::OnUpdate = nullptr;
}

TEST_F(Facade, ASecondFacadeGoesAndTheFirstKeepsItsUser) {
    const Ref<FirebaseMP> first = FirebaseMP::instance();
    FirebaseMP::myUser = std::make_shared<User>();
    const Ref<SceneObject> second = Template::PlaceText("FirebaseMP: {}");
    // The second facade removes itself, and the reference to its object turns false once that has
    // happened. The user is static and shared by both, so the going of the second must not clear
    // it.
    game.Run("wait 0.1");
    EXPECT_FALSE(second);
    EXPECT_EQ(FirebaseMP::instance(), first);
    EXPECT_TRUE(FirebaseMP::myUser);
}

// Both calls answer with a task that is already done, whose result tells whether somebody was
// signed out. Without a user neither the callback nor the arena flag is touched.
TEST_F(Facade, ASignOutByTheServiceClearsTheUserOnlyWhenThereIsOne) {
    int kicked = 0;
    FirebaseMP::OnLogKicked = [&] { ++kicked; };
    FirebaseMP::myUser = nullptr;
    const Task<bool> nobody = FirebaseMP::_OnLogKicked();
    EXPECT_TRUE(nobody.IsDone() && !nobody.Result());
    EXPECT_EQ(kicked, 0);
    EXPECT_TRUE(FirebaseMP::isInArena);

    FirebaseMP::myUser = std::make_shared<User>();
    const Task<bool> signedOut = FirebaseMP::_OnLogKicked();
    EXPECT_TRUE(signedOut.IsDone() && signedOut.Result());
    // One sign-out notifies once, drops the user and takes the player out of the arena.
    EXPECT_EQ(kicked, 1);
    EXPECT_FALSE(FirebaseMP::myUser);
    EXPECT_FALSE(FirebaseMP::isInArena);
    FirebaseMP::OnLogKicked = nullptr;
}

}  // namespace
