// What each writing operation of the league hands to the database, path by path.
#include <map>

#include "arena/Arena.h"
#include "arena/FirebaseMP.h"
#include "arena/MPLeaderboard.h"
#include "arena/User.h"
#include "data/ConfigManager.h"
#include "data/HeroStats.h"
#include "engine/Engine.h"
#include "support/DrivenGame.h"
#include "support/SmallGame.h"

namespace {

using Paths = std::map<std::string, Json>;

/// "/a//b/" and "a/b" name one node.
std::string Normal(const std::string& path) {
    // Empty keys come from leading, trailing and doubled slashes and are dropped. The separator is
    // added only once something stands before it, so the result has no slash at either end.
    std::string normal;
    for (const std::string& key : Split(path, '/')) {
        if (!key.empty()) normal += (normal.empty() ? "" : "/") + key;
    }
    return normal;
}

// Sorts the entries by their normal path, so that two update sets compare equal whatever order
// their entries were added in.
Paths PathsOf(const UpdateSet& update) {
    Paths paths;
    for (const auto& [path, value] : update.Members()) paths[Normal(path)] = value;
    return paths;
}

/// Keeps every update set; answers nothing, as the shipped client does, unless told to.
struct Recorder : OnlineClient {
    // The records are static and outlive the client, so a new one starts by wiping what an earlier
    // test wrote or switched.
    Recorder() {
        writes.clear();
        loads = true;
        offer = nullptr;
    }
    Task<bool> Write(const UpdateSet& update) override {
        writes.push_back(update);
        return {};
    }
    Task<bool> LoadUser(std::weak_ptr<User>, SignIn) override { return Task<bool>::Done(loads); }
    // A null offer stands for a search that found no arena; otherwise the offer is an object with
    // the arena's id as its key.
    Task<Json> FindOpenArena(ArenaRankType, int) override { return Task<Json>::Done(offer); }

    // Static because the client itself is handed over to OnlineClient on installation, and the
    // tests still have to read what it recorded.
    static inline std::vector<UpdateSet> writes;
    static inline bool loads = true;
    static inline Json offer = nullptr;
};

/// The user "me" of rank 2, on a ladder of four ranks whose seasons last 100 minutes: 10 to prepare, 85 to fight and
/// 5 to count.
class UpdateSets : public testing::Test {
protected:
    // The recorder goes in before the user is created, and its list is emptied last, so that the
    // tests see only the writes of the operation they call.
    void SetUp() override {
        game.Run("until scene MainGUI");
        OnlineClient::Install(std::make_unique<Recorder>());
        FirebaseMP::flatRankConfig.assign(4, {.name = "Rank", .promotion = 1, .retention = 2, .duration = 100});
        FirebaseMP::instance()->arenaPrepTime = 10;
        FirebaseMP::instance()->arenaSumTime = 5;
        FirebaseMP::maxUsersPerArena = 20;
        FirebaseMP::arenaExpire = 60;
        FirebaseMP::buffTimeMult = 1;
        // The items differ in how their buffs run out: hyper by time, spirit by a number of uses,
        // bhole by neither. A duration of 0 and a times of -1 mean that the limit is absent, and
        // such a limit is left out of the written buff.
        FirebaseMP::arenaItemConfig = Yaml(R"({hyper: {target: self, duration: 30, times: -1},
            spirit: {target: self, duration: 0, times: 3}, bhole: {target: other, duration: 0, times: -1},
            frozen: {target: currentPos, duration: 20, times: -1}})");
        FirebaseMP::selectedRankType = ArenaRankType::solo;
        FirebaseMP::myArena = nullptr;
        FirebaseMP::isSyncingHost = false;
        FirebaseMP::myUser = std::make_shared<User>();
        FirebaseMP::myUser->CreateUser("me", "device", "Me", "avatar");
        Stats().rank = 2;
        Recorder::writes.clear();
    }

    // The expectations compare exact ticks taken by separate calls, which holds only while the
    // clock stands still between the operation and its check.
    static DateTime Now() { return FirebaseMP::GetServerTime(); }
    static ArenaStats& Stats() { return *FirebaseMP::myUser->soloStats; }
    // Gives an empty map when nothing was written, so a case that expects no write can be compared
    // in the same way as the others.
    static Paths Last() { return Recorder::writes.empty() ? Paths() : PathsOf(Recorder::writes.back()); }

    /// The running arena "A" of rank 2, with these members, best first.
    static Arena& RunningArena(const std::vector<std::string>& memberIds) {
        FirebaseMP::myArena = std::make_shared<Arena>();
        Arena& arena = *FirebaseMP::myArena;
        arena.arenaId = "A";
        arena.rank = 2;
        // The season began 70 minutes ago and ends in 30, which puts it in its fighting phase and
        // past its half. The top-up with simulated rivals depends on the latter.
        arena.prepTime = Now().AddMinutes(-70);
        arena.goingTime = Now().AddMinutes(-60);
        arena.sumTime = Now().AddMinutes(25);
        arena.endTime = Now().AddMinutes(30);
        for (const std::string& id : memberIds) {
            arena.aMembers.push_back(std::make_shared<ArenaMember>(id, 10, DateTime(), Now(), id, "avatar"));
        }
        Stats().arenaId = "A";
        return arena;
    }

    /// The five entries of a newly seated member.
    static Paths Seat(const std::string& arena, const std::string& id, DateTime seen, const std::string& name,
                      const std::string& avatar) {
        // A new member starts at a rating of 0. The time of joining is the present for everybody,
        // while the time last seen differs: now for the player, the default DateTime for a
        // simulated rival.
        const std::string member = arena + "/members/" + id;
        return {{member + "/ammr", 0},
                {member + "/time", Now().Ticks()},
                {member + "/onl", seen.Ticks()},
                {member + "/name", name},
                {member + "/avaId", avatar}};
    }

    DrivenGame game{{.save = kVeteranSave}};
};

// With an empty arenaId and no offer, the fill makes up an arena of its own. Its id is generated,
// so the test reads it out of the first written path, where it is the third key, and builds the
// other expectations on it.
TEST_F(UpdateSets, AFillWithNoArenaToJoinFoundsOneAndSeatsThePlayer) {
    FirebaseMP::instance()->GetArenaMembers(ArenaRankType::solo);
    const Paths update = Last();
    ASSERT_FALSE(update.empty());
    const std::string arenaId = Split(update.begin()->first, '/').at(2);
    const std::string arena = "soloArenas/r2/" + arenaId;
    const DateTime end = Now().AddMinutes(100);
    // The phases add up from the founding: 10 minutes to prepare lead to the fight, 85 more to the
    // count at 95, and 5 more to the end at 100.
    Paths expected = {{arena + "/count", 1},
                      {arena + "/prep", Now().Ticks()},
                      {arena + "/going", Now().AddMinutes(10).Ticks()},
                      {arena + "/sum", Now().AddMinutes(95).Ticks()},
                      {arena + "/end", end.Ticks()},
                      {arena + "/rank", 2},
                      {"users/me/solo/lastA", end.Ticks()},
                      {"users/me/solo/streak", 0},
                      {"users/me/solo/arenaId", arenaId}};
    expected.merge(Seat(arena, "me", Now(), "Me", "avatar"));
    EXPECT_EQ(update, expected);
    EXPECT_EQ(arenaId.size(), 22U);
    EXPECT_EQ(Stats().arenaId, arenaId);
    EXPECT_EQ(Stats().lastArenaEnded, end);
}

// The offered arena has two members, so the player makes the count 3. The season's times are
// already in the database and are not written again; only the player's lastA takes over the
// arena's end.
TEST_F(UpdateSets, AFillJoinsAnOfferedArenaOrDropsABrokenOne) {
    const DateTime end = Now().AddMinutes(40);
    Recorder::offer =
        Json::Object({{"X", Json::Object({{"end", end.Ticks()}, {"members", Yaml("{a: {ammr: 3}, b: {ammr: 1}}")}})}});
    FirebaseMP::instance()->GetArenaMembers(ArenaRankType::solo);
    Paths expected = {{"soloArenas/r2/X/count", 3},
                      {"users/me/solo/lastA", end.Ticks()},
                      {"users/me/solo/streak", 0},
                      {"users/me/solo/arenaId", "X"}};
    expected.merge(Seat("soloArenas/r2/X", "me", Now(), "Me", "avatar"));
    EXPECT_EQ(Last(), expected);

    // An arena with no end is no arena: it is deleted with its log, and nobody is seated.
    Stats().arenaId.clear();
    Recorder::offer = Json::Object({{"Y", Yaml("{members: {a: {ammr: 3}}}")}});
    FirebaseMP::instance()->GetArenaMembers(ArenaRankType::solo);
    // A null value deletes the node at its path, so the arena and its log go in one update set.
    EXPECT_EQ(Last(), (Paths{{"soloArenas/r2/Y", nullptr}, {"log/Y", nullptr}}));
    EXPECT_EQ(Stats().arenaId, "");
}

// Seventeen of twenty places are taken, so the host adds three rivals and sets the count to 20.
// The test makes "me" the host, since the top-up falls to that member.
TEST_F(UpdateSets, TheHostTopsUpAnArenaPastHalfTimeWithSimulatedRivals) {
    std::vector<std::string> ids = {"me"};
    for (int i = 1; i < 17; ++i) ids.push_back("u" + ToText(i));
    RunningArena(ids).hostUserId = "me";
    FirebaseMP::instance()->GetArenaMembers(ArenaRankType::solo);

    const Paths update = Last();
    Paths expected = {{"soloArenas/r2/A/count", 20}};
    for (const auto& [path, value] : update) {
        // The rivals' ids, names and avatars are generated, so the expectation borrows them from
        // the update itself. What is really checked is that each rival has a complete seat and a
        // mark under fakes.
        if (!path.starts_with("soloArenas/r2/A/fakes/")) continue;
        const std::string id = Split(path, '/').back();
        EXPECT_TRUE(id.starts_with("f_")) << id;
        const std::string member = "soloArenas/r2/A/members/" + id;
        expected[path] = true;
        expected.merge(Seat("soloArenas/r2/A", id, DateTime(), update.at(member + "/name").ToString(),
                            update.at(member + "/avaId").ToString()));
    }
    // The loop would be content with any number of rivals. This pins it to three, with five seat
    // entries and one mark each, beside the single count.
    EXPECT_EQ(Count(expected), 1 + 3 * 6);
    EXPECT_EQ(update, expected);
}

// With arenaExpire at 60 minutes, an absence of 59 costs nothing and one of 150 costs two ranks,
// from 3 to 1. From rank 1 the fall stops at 0. A player in an arena leaves it on a decay or when
// the user cannot be loaded.
TEST_F(UpdateSets, ARankRefreshWritesTheDecayAndLeavesTheArena) {
    const struct {
        int minutesAway, rank;
        bool isInArena, loads;
        int newRank;
        bool leaves;
    } cases[] = {{150, 3, false, true, 1, false},
                 {150, 1, true, true, 0, true},
                 {59, 3, true, false, 3, true},
                 {59, 3, true, true, 3, false}};
    FirebaseMP::OnFinishArena = nullptr;
    for (const auto& row : cases) {
        Recorder::writes.clear();
        Recorder::loads = row.loads;
        Stats().rank = row.rank;
        Stats().arenaId = row.isInArena ? "A" : "";
        Stats().reward = 2;
        Stats().lastArenaEnded = Now().AddMinutes(-row.minutesAway);
        FirebaseMP::RefreshRank(ArenaRankType::solo);

        Paths expected;
        if (row.newRank != row.rank) {
            // The decay also moves lastA to the present, so the absence just charged is not the
            // one the next refresh starts from.
            expected = {{"users/me/solo/rank", row.newRank},
                        {"users/me/solo/lastA", Now().Ticks()},
                        {"leaderboard/arenasolo/me/val", row.newRank},
                        {"leaderboard/arenasolo/me/upd", Now().Ticks()}};
        }
        if (row.leaves) expected.merge(Paths{{"users/me/solo/arenaId", ""}, {"users/me/solo/reward", -1}});
        EXPECT_EQ(Last(), expected) << row.minutesAway << " minutes away from rank " << row.rank;
        EXPECT_EQ(Stats().rank, row.newRank);
        EXPECT_EQ(Stats().arenaId, row.leaves || !row.isInArena ? "" : "A");
        // The flag is lowered by hand so that the next row does not find a refresh still under
        // way.
        FirebaseMP::isRefreshingRank = false;
    }
}

// Each result spends hyper, and result 1 spends weak as well. The member also wears cloak and
// spirit, to show that a match leaves those alone.
TEST_F(UpdateSets, AMatchSpendsTheBuffsThatItUses) {
    const struct {
        int result;
        std::vector<std::string> spent;
    } cases[] = {{-1, {"hyper"}}, {0, {"hyper"}}, {1, {"hyper", "weak"}}};
    for (const auto& row : cases) {
        // The arena is built anew for each row, as the buffs spent by the row before would
        // otherwise be gone.
        Arena& arena = RunningArena({"me"});
        for (const char* buffId : {"hyper", "weak", "cloak", "spirit"}) arena.aMembers[0]->SetBuff(buffId, {});
        FirebaseMP::EndGame(row.result, 500, 500);
        const Paths update = Last();
        for (const char* buffId : {"hyper", "weak", "cloak", "spirit"}) {
            const std::string path = std::string("soloArenas/r2/A/members/me/buffs/") + buffId;
            EXPECT_EQ(update.contains(path), Contains(row.spent, buffId)) << path << " after " << row.result;
            if (update.contains(path)) {
                EXPECT_TRUE(update.at(path).IsNull());
            }
        }
    }

    // After the arena's end a match changes nothing.
    Recorder::writes.clear();
    FirebaseMP::myArena->endTime = Now().AddMinutes(-1);
    EXPECT_FALSE(FirebaseMP::EndGame(1, 500, 500).Result());
    EXPECT_TRUE(Recorder::writes.empty());
}

TEST_F(UpdateSets, AnItemPutsItsBuffOnTheMemberOnce) {
    const struct {
        const char* buffId;
        Json written;
    } cases[] = {{"hyper", Json::Object({{"end", Now().AddMinutes(30).Ticks()}})},
                 {"spirit", Yaml("{times: 3}")},
                 {"bhole", Json::Object()}};
    RunningArena({"me", "u1"});
    for (const auto& row : cases) {
        FirebaseMP::myArena->AddBuffToMember("u1", row.buffId);
        EXPECT_EQ(Last(), (Paths{{"soloArenas/r2/A/members/u1/buffs/" + std::string(row.buffId), row.written}}));
    }
    Recorder::writes.clear();
    // The member still wears hyper from the first row, so a second one is refused: the result is
    // false and the running end time is not written again.
    EXPECT_FALSE(FirebaseMP::myArena->AddBuffToMember("u1", "hyper").Result());
    EXPECT_TRUE(Recorder::writes.empty());
}

TEST_F(UpdateSets, ATrapLiesOnThePlayersPlace) {
    const Json frozen = Json::Object({{"end", Now().AddMinutes(20).Ticks()}});
    // Places count from 0 in the order of the members, so "me" between two others stands at 1 and
    // the trap is written under s1.
    RunningArena({"u1", "me", "u2"});
    FirebaseMP::AddTrapToMyPos("frozen");
    EXPECT_EQ(Last(),
              (Paths{{"soloArenas/r2/A/traps/s1/owner", "me"}, {"soloArenas/r2/A/traps/s1/buffs/frozen", frozen}}));

    // Outside an arena the place is -1.
    FirebaseMP::myArena = nullptr;
    FirebaseMP::AddTrapToMyPos("frozen");
    EXPECT_TRUE(Last().contains("soloArenas/r2/A/traps/s-1/owner"));
}

// The actor is written as given, even when empty. A target that is also the actor is written as an
// empty string, as the second row shows.
TEST_F(UpdateSets, ALogEntryNamesWhoDidWhatToWhom) {
    RunningArena({"me", "u1"});
    const struct {
        const char *actor, *target;
        int damage;
        const char* writtenTarget;
    } cases[] = {{"me", "u1", 0, "u1"}, {"me", "me", 0, ""}, {"", "u1", 20, "u1"}};
    for (const auto& row : cases) {
        FirebaseMP::myArena->AddLog("bhole", row.actor, row.target, row.damage);
        const Paths update = Last();
        ASSERT_EQ(Count(update), 1);
        // The last key of the path is generated, so only the part before it can be compared.
        EXPECT_TRUE(update.begin()->first.starts_with("log/A/"));
        EXPECT_EQ(update.begin()->second, Json::Object({{"time", Now().Ticks()},
                                                        {"actor", row.actor},
                                                        {"target", row.writtenTarget},
                                                        {"action", "bhole"},
                                                        {"damage", row.damage}}));
    }
}

TEST_F(UpdateSets, AClaimClearsTheRewardOfTheSelectedRecord) {
    // The selected type and the argument differ on purpose: the record that is cleared is the
    // selected one, team, and not the solo one passed in.
    FirebaseMP::selectedRankType = ArenaRankType::team;
    FirebaseMP::myUser->teamStats->reward = 0;
    FirebaseMP::ClaimReward(ArenaRankType::solo);
    EXPECT_EQ(Last(), (Paths{{"users/me/team/reward", -1}}));
    EXPECT_EQ(FirebaseMP::myUser->teamStats->reward, -1);
}

// Only the solo record has a line-up, so no heroes are written for team and its rating is written
// as null, which removes it. That makes three entries.
TEST_F(UpdateSets, AHeroSyncWritesEachLineUpThatExistsAndTheRatings) {
    const std::string heroId = "Goku";
    Stats().heroes = {HeroStats::GetPlayerHeroStats(heroId, GameType::Arena)};
    FirebaseMP::SyncHeroes(true);
    const Paths update = Last();
    EXPECT_EQ(Count(update), 3);
    // The veteran's hero is of level 3 with every stat raised 28 times, and wears no emblem.
    EXPECT_EQ(update.at("users/me/solo/heroes"),
              Yaml("{Goku: {lv: 3, he: 28, ma: 28, ar: 28, re: 28, me: 28, sp: 28, em: ''}}"));
    EXPECT_EQ(update.at("soloArenaPRs/me"), Json(Stats().heroes[0]->powerRating));
    EXPECT_TRUE(update.at("teamArenaPRs/me").IsNull());
}

TEST_F(UpdateSets, ANewNameAndAvatarAreWrittenOnTheUser) {
    FirebaseMP::SetUserNameAva("Newname", "plain");
    EXPECT_EQ(Last(), (Paths{{"users/me/name", "Newname"}, {"users/me/avaId", "plain"}}));
    EXPECT_EQ(FirebaseMP::myUser->name, "Newname");
}

}  // namespace

namespace {

TEST_F(UpdateSets, HeroSyncsComeAtMostOnceAMinuteAndALaterRequestWaits) {
    FirebaseMP::instance()->lastHeroesSync = Now().AddMinutes(-2);
    FirebaseMP::RequestSyncHeroes();
    EXPECT_EQ(Count(Recorder::writes), 1);
    EXPECT_EQ(FirebaseMP::instance()->lastHeroesSync, Now());

    // Thirty seconds after a sync the request writes nothing and leaves its time in
    // heroesSyncRequest, while the count stays at one.
    Clock::Advance(TimeSpan::FromSeconds(30));
    FirebaseMP::RequestSyncHeroes();
    EXPECT_EQ(Count(Recorder::writes), 1);
    EXPECT_EQ(FirebaseMP::instance()->heroesSyncRequest, Now());
}

}  // namespace
