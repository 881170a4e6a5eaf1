/*
 * Covers how the league moves a player: the points and streak after a match, the split of an
 * arena's members into three zones, and the ranks lost by staying away. The fixture builds a small
 * ladder and a signed-in user in the facade's statics, and the tests then change single values of
 * it. A recording client stands in for the service, so a match can be judged by the update set it
 * sends.
 */
#include "arena/Arena.h"
#include "arena/FirebaseMP.h"
#include "arena/User.h"
#include "engine/Engine.h"
#include "support/DrivenGame.h"
#include "support/SmallGame.h"

namespace {

/// Keeps the last update set, and finds every user as it stands.
struct Recorder : OnlineClient {
    // The record is static so that tests can read it after the client was handed over. It
    // therefore outlives the client and has to be emptied here.
    Recorder() { last = {}; }
    Task<bool> Write(const UpdateSet& update) override {
        last = update;
        return {};
    }
    Task<bool> LoadUser(std::weak_ptr<User>, SignIn) override { return Task<bool>::Done(true); }

    static inline UpdateSet last;
};

/// The user "me" in the running solo arena "a", on a ladder of four ranks that each promote one and keep two.
class League : public testing::Test {
protected:
    void SetUp() override {
        game.Run("until scene MainGUI");
        OnlineClient::Install(std::make_unique<Recorder>());
        FirebaseMP::flatRankConfig.assign(4, {.name = "Rank", .promotion = 1, .retention = 2});
        FirebaseMP::baseMmrMod = 20;
        FirebaseMP::mmrDifRate = 0.01f;
        FirebaseMP::arenaExpire = 60;
        FirebaseMP::myUser = std::make_shared<User>();
        FirebaseMP::myUser->CreateUser("me", "device", "Me", "avatar");
        FirebaseMP::myArena = std::make_shared<Arena>();
        FirebaseMP::myArena->endTime = Now().AddMinutes(10);
        Stats().arenaId = "a";
    }

    static DateTime Now() { return FirebaseMP::GetServerTime(); }
    static ArenaStats& Stats() { return *FirebaseMP::myUser->soloStats; }
    static Record<ArenaMember> Member(int points) {
        return std::make_shared<ArenaMember>("me", points, Now(), Now(), "Me", "avatar");
    }

    DrivenGame game{{.save = kVeteranSave}};
};

// Equal power moves the base of 20 points, and a rival 100 stronger or weaker makes a win worth 30
// or 10. A loss from 5 points stops at 0, and a draw costs one point. A win after -3 starts a
// streak at 1, a loss after 2 starts one at -1, and a draw leaves it alone.
TEST_F(League, AMatchWritesPointsTimeAndStreak) {
    const struct {
        int result;
        float rivalPower;
        int points, streak, newPoints, newStreak;
    } cases[] = {{1, 500, 50, 2, 70, 3},   {1, 600, 50, -3, 80, 1}, {1, 400, 50, 0, 60, 1},
                 {-1, 500, 50, 2, 30, -1}, {-1, 500, 5, -1, 0, -2}, {0, 500, 50, 2, 49, 2}};
    for (const auto& row : cases) {
        FirebaseMP::myArena->aMembers = {Member(row.points)};
        Stats().streak = row.streak;
        FirebaseMP::EndGame(row.result, row.rivalPower, 500);
        EXPECT_EQ(Recorder::last, Json::Object({{"/soloArenas/r0/a/members/me/ammr", row.newPoints},
                                                {"/soloArenas/r0/a/members/me/time", Now().Ticks()},
                                                {"/users/me/solo/streak", row.newStreak}}));
    }
}

// With four members on a middle rank one goes up, two stay and one falls, but members without
// points fall even if places to stay are free. Nobody falls from rank 0. Nobody rises from the top
// rank 3, where the first place joins those who stay. During preparation nobody rises either.
TEST_F(League, ZonesFollowPositionPointsAndRank) {
    const struct {
        int rank;
        bool isPreparing;
        std::vector<int> points;
        std::array<int, 3> sizes;
    } cases[] = {{1, false, {9, 8, 7, 6}, {1, 2, 1}}, {1, false, {9, 0, 0, 0}, {1, 0, 3}},
                 {0, false, {0, 0, 0}, {0, 3, 0}},    {3, false, {9, 8, 7, 6}, {0, 3, 1}},
                 {0, true, {9, 8}, {0, 2, 0}},        {1, true, {9, 8}, {0, 0, 2}}};
    for (const auto& row : cases) {
        Stats().rank = row.rank;
        ArenaMembers members;
        for (const int points : row.points) members.push_back(Member(points));
        const auto zones =
            FirebaseMP::SplitZones(members, Now().AddMinutes(row.isPreparing ? 1 : -1), ArenaRankType::solo);
        EXPECT_EQ((std::array{Count(zones[0]), Count(zones[1]), Count(zones[2])}), row.sizes);
    }
}

// A period is 60 minutes here. 59 minutes cost nothing, 61 cost one rank, 150 hold two whole
// periods and cost two, and 600 would cost ten but stop at rank 0.
TEST_F(League, EachWholePeriodOfAbsenceCostsARank) {
    for (const auto& [minutesAway, rank] : {std::pair{59, 3}, {61, 2}, {150, 1}, {600, 0}}) {
        Stats().rank = 3;
        Stats().lastArenaEnded = Now().AddMinutes(-minutesAway);
        FirebaseMP::RefreshRank(ArenaRankType::solo);
        EXPECT_EQ(Stats().rank, rank) << minutesAway;
    }
}

}  // namespace
