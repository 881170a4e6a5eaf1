/*
 * Covers the records behind the online mode: login ids, the player's own stats and scores, arena
 * phases, ranking and buffs, and the generated ids, names and rivals. Most tests load a tiny
 * configuration and save, then call the code directly with no game running. The save serves as the
 * store for values that come before a user or an online copy exists. User, arena and configuration
 * are statics that outlive a test, so tests set up what they depend on first.
 */
#include <set>

#include "arena/Arena.h"
#include "arena/ArenaStats.h"
#include "arena/FirebaseMP.h"
#include "arena/MPLeaderboard.h"
#include "arena/User.h"
#include "arena/UserStats.h"
#include "data/HeroStats.h"
#include "host/Host.h"
#include "support/SmallGame.h"

namespace {

using CM = ConfigManager;

// Adds a member and returns the same shared record, so a test sees what the arena later does to
// it.
Record<ArenaMember> Join(Arena& arena, const std::string& userId, int points, DateTime updated = {}) {
    return arena.aMembers.emplace_back(std::make_shared<ArenaMember>(userId, points, updated, DateTime(), "", ""));
}

TEST(DeviceLogin, WithNobodySignedInTakesTheRememberedIdOrElseTheDevices) {
    const std::pair<std::string, std::string> cases[] = {{"", Host::Current().DeviceId()}, {"old", "old"}};
    // An empty remembered id counts as none and gives way to the device's. Whichever is taken is
    // also written back to the save, so the next login finds it.
    for (const auto& [remembered, expected] : cases) {
        LoadSmallGame("{}", "avatars: [plain]");
        CM::DATA_GAMESAVE.Set("onlineId", remembered);
        FirebaseMP::myUser = nullptr;
        FirebaseMP::LoginDEVICE();
        EXPECT_EQ(FirebaseMP::myUser->userId, expected);
        EXPECT_EQ(CM::DATA_GAMESAVE["onlineId"].ToString(), expected);
    }
}

TEST(MyStats, ReachTheSaveBeforeTheOnlineCopyExists) {
    LoadSmallGame();
    // Without the online copy, both calls have only the save to write to.
    UserStats::myStats = nullptr;
    UserStats::SaveToMyStats(UserStatType::vipLevel, 2, true);
    UserStats::AddToMyStats(UserStatType::userExp, 30, true);
    EXPECT_EQ(CM::DATA_GAMESAVE["userStats"], Yaml("{userExp: 30, vipLevel: 2}"));

    // The copy is built from the save and so starts with 30 experience. The 5 added now make 35,
    // which shows that the earlier value was carried over.
    UserStats::myStats = UserStats::CalculateLocal();
    UserStats::AddToMyStats(UserStatType::userExp, 5, true);
    EXPECT_EQ(UserStats::GetFromMyStats(UserStatType::userExp), 35);
}

TEST(Scores, WaitInTheSaveUntilAUserIsLoaded) {
    LoadSmallGame("{}", "avatars: [plain]");
    // The board keeps one waiting value: 600 replaces 500 and is not added to it.
    for (const int score : {500, 600}) MPLeaderboard::SetScore(LeaderboardType::accpower, score, true);
    EXPECT_EQ(CM::DATA_GAMESAVE["leaderboardCache"], Yaml("{accpower: 600}"));
    FirebaseMP::LoginDEVICE();
    // The end of loading hands the waiting scores on and removes the whole key, so they are not
    // sent again at the next login.
    FirebaseMP::OnFinishLoadingUser(false);
    EXPECT_FALSE(CM::DATA_GAMESAVE.ContainsKey("leaderboardCache"));
}

// An arena whose times are unset has ended. Below, the clock moves in steps of exactly one minute,
// so after the first state each reading falls on the boundary itself, and the new phase must
// already hold there.
TEST(ArenaRecord, APhaseBeginsOnItsVeryTick) {
    Arena arena;
    EXPECT_EQ(arena.GetState(), ArenaState::end);
    const DateTime now = FirebaseMP::GetServerTime();
    arena.goingTime = now.AddMinutes(1);
    arena.sumTime = now.AddMinutes(2);
    arena.endTime = now.AddMinutes(3);
    for (const ArenaState state : {ArenaState::prep, ArenaState::going, ArenaState::sum, ArenaState::end}) {
        EXPECT_EQ(arena.GetState(), state);
        Clock::Advance(TimeSpan::FromMinutes(1));
    }
}

// The members join in the wrong order on purpose. The best has the latest time but one point more,
// so points go first. The two with 10 points are then ordered by tick, 1 before 2.
TEST(ArenaRecord, RanksByPointsAndThenByWhoGotThereFirst) {
    Arena arena;
    const auto late = Join(arena, "late", 10, DateTime(2));
    const auto early = Join(arena, "early", 10, DateTime(1));
    const auto best = Join(arena, "best", 11, DateTime(3));
    arena.SortMembers(false);
    EXPECT_TRUE((arena.aMembers == ArenaMembers{best, early, late}));
}

// Two of the buffs last 30 minutes with no limit of uses, while the third has three uses and a
// duration of 0, which means that time does not end it.
TEST(ArenaRecord, RunOutBuffsAreRetiredAndTakePointsDownToZero) {
    FirebaseMP::arenaItemConfig = Yaml(R"({bhole: {target: other, duration: 30, times: -1},
        cloak: {target: self, duration: 30, times: -1}, spirit: {target: self, duration: 0, times: 3}})");
    const auto arena = std::make_shared<Arena>();
    arena->rank = 4;
    arena->arenaId = "A";
    FirebaseMP::myArena = arena;
    const auto member = Join(*arena, "U", 10);
    arena->GetDic_AddBuffsToMember("U", {"bhole", "cloak", "spirit"});
    // While the buffs run there is nothing to write, but the call also refreshes the protection
    // flag, which the cloak sets.
    EXPECT_EQ(member->ValidateBuffs(*arena).Count(), 0);
    EXPECT_TRUE(member->hasProtection);

    Clock::Advance(TimeSpan::FromMinutes(31));
    // After 31 minutes both timed buffs are over. A null in the update set removes the entry, and
    // the black hole takes the member's 10 points down to 0 as it ends, not below.
    EXPECT_EQ(member->ValidateBuffs(*arena), Json::Parse(R"({"/soloArenas/r4/A/members/U/ammr": 0,
        "/soloArenas/r4/A/members/U/buffs/bhole": null, "/soloArenas/r4/A/members/U/buffs/cloak": null})"));
    EXPECT_FALSE(member->hasProtection);
    EXPECT_TRUE(member->HasBuff("spirit"));
}

// The first text is a blank standing, the second a full one. Optional parts have to stay out when
// they were not read: a `lastA` or `heroes` added to the blank one would break the comparison.
TEST(ArenaStanding, IsWrittenAsItWasRead) {
    LoadSmallGame("Characters: {Goku: {}}");
    for (const char* text : {R"({arenaId: "", rank: 0, streak: 0, reward: -1})",
                             R"({arenaId: A, rank: 4, streak: -2, reward: 1, lastA: 77,
                                 heroes: {Goku: {lv: 2, he: 1, ma: 2, ar: 3, re: 4, me: 5, sp: 6, em: ""}}})"}) {
        EXPECT_EQ(ArenaStats::FromJson(Yaml(text), ArenaRankType::solo, "U").ToDictionary(), Yaml(text));
    }
}

}  // namespace

namespace {

// A digit holds six bits, so 21 digits hold 126 of the 128 and the last one holds two. Those two
// are its highest bits, which leaves the values 0, 16, 32 and 48: A, Q, g and w.
TEST(TimeId, IsTwentyTwoUrlSafeDigitsOfOneHundredAndTwentyEightBitsAndNeverRepeats) {
    std::set<std::string> ids;
    for (int i = 0; i < 1000; ++i) {
        const std::string id = FirebaseMP::GetTimeId();
        ASSERT_EQ(id.size(), 22U);
        EXPECT_EQ(id.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
                  std::string::npos)
            << id;
        // The last digit holds the two bits that are left over.
        EXPECT_NE(std::string_view("AQgw").find(id.back()), std::string::npos) << id;
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 1000U);
}

}  // namespace

namespace {

TEST(RandomRivals, FieldDistinctHeroesWithinTheirRangesAndSpellAtTheManaLevel) {
    LoadSmallGame(R"({Characters: {Goku: {}, Thor: {}, Hulk: {}, Zeus: {}},
                     Equips: {emblem: {"0": {stats: {Melee: 8}}}}})");
    FirebaseMP::maxStreak = 10;
    std::set<int> streaks;
    for (int draw = 0; draw < 200; ++draw) {
        // The first range bounds the hero level, the second the upgrade levels. With 2 to 2 the
        // latter leaves no choice, so all six stats must be exactly 2.
        const ArenaStats team =
            ArenaStats::GenRandom(ArenaRankType::team, ArenaStats::Range{1, 3}, ArenaStats::Range{2, 2});
        EXPECT_EQ(std::tuple(team.rank, team.reward, team.arenaId), std::tuple(0, -1, std::string()));
        streaks.insert(team.streak);
        std::set<std::string> ids;
        for (const auto& hero : team.heroes) {
            ids.insert(hero->heroId);
            EXPECT_GE(hero->heroLevel, 1);
            EXPECT_LE(hero->heroLevel, 3);
            ASSERT_EQ(hero->upgradeStats->upgradeLevels.size(), 6u);
            for (const auto& [stat, level] : hero->upgradeStats->upgradeLevels) EXPECT_EQ(level, 2) << hero->heroId;
        }
        // Three heroes are drawn from only four, so in 200 draws a repeated hero would soon make
        // the set smaller.
        EXPECT_EQ(ids.size(), 3u);

        // Without ranges the upgrade levels are free to differ, so this is where Spell following
        // Mana can be seen.
        const ArenaStats::LineUp solo = ArenaStats::GenRandomHeroStats(ArenaRankType::solo);
        ASSERT_EQ(solo.size(), 1u);
        const auto& levels = solo[0]->upgradeStats->upgradeLevels;
        EXPECT_EQ(levels.at(HeroStatId::Spell), levels.at(HeroStatId::Mana));
    }
    EXPECT_GE(*streaks.begin(), -10);
    EXPECT_LE(*streaks.rbegin(), 10);
    // Over 200 draws it is all but certain that both winning and losing streaks turn up.
    EXPECT_TRUE(*streaks.begin() < 0 && *streaks.rbegin() > 0) << "both ways";

    ArenaStats record = ArenaStats::GenRandom(ArenaRankType::team);
    for (const int i : {0, 1, 2}) record.heroes[i]->powerRating = std::array{100, 101, 101}[i];
    // Ratings of 100, 101 and 101 give 100, not their mean of 100.67 rounded up to 101.
    EXPECT_EQ(record.GetPowerRating(), 100);
}

}  // namespace

namespace {

struct Writes : OnlineClient {
    // The list is static and outlives the client, so a new client starts it afresh.
    Writes() { sent.clear(); }
    Task<bool> Write(const UpdateSet& update) override {
        sent.push_back(update);
        return {};
    }
    static inline std::vector<UpdateSet> sent;
};

// A score set with false as its last argument only waits. Two scores for one board leave a single
// entry with the value 7, and the commit sends its value and its time together in one write.
TEST(Scores, GatherInOneWriteForTheUserAndAreRefreshedOncePerTag) {
    LoadSmallGame("{}", "avatars: [plain]");
    OnlineClient::Install(std::make_unique<Writes>());
    FirebaseMP::LoginDEVICE();
    const std::string board = "/leaderboard/versus/" + FirebaseMP::myUser->userId;
    for (const int score : {5, 7}) MPLeaderboard::SetScore(LeaderboardType::versus, score, false);
    EXPECT_TRUE(Writes::sent.empty());
    MPLeaderboard::CommitSetScore();
    ASSERT_EQ(Writes::sent.size(), 1u);
    EXPECT_EQ(Writes::sent[0].Keys(), (std::vector<std::string>{board + "/val", board + "/upd"}));
    EXPECT_EQ(Writes::sent[0][board + "/val"].ToInt(), 7);
    // The commit emptied the queue, so a second one has nothing to send: it answers false at once
    // and writes nothing.
    const Task<bool> nothing = MPLeaderboard::CommitSetScore();
    EXPECT_TRUE(nothing.IsDone() && !nothing.Result());

    // The save remembers the tag of the last refresh. If it equals the required one, the refresh
    // ends at once and the number of writes stays at one.
    CM::DATA_GAMESAVE.Set("lbStatsRefreshed", MPLeaderboard::refreshStatsReq);
    const Task<bool> done = MPLeaderboard::RefreshMyStats();
    EXPECT_TRUE(done.IsDone() && !done.Result());
    EXPECT_EQ(Writes::sent.size(), 1u);

    // With the tag gone the refresh runs: it sends the boards that can be worked out from the save
    // and then stores the tag, which keeps it from running again.
    CM::DATA_GAMESAVE.Remove("lbStatsRefreshed");
    MPLeaderboard::RefreshMyStats();
    ASSERT_EQ(Writes::sent.size(), 2u);
    const std::string me = "/" + FirebaseMP::myUser->userId + "/val";
    for (const char* type : {"accpower", "acclevel"})
        EXPECT_TRUE(Writes::sent[1].ContainsKey(Format("/leaderboard/{}{}", type, me))) << type;
    EXPECT_FALSE(Writes::sent[1].ContainsKey("/leaderboard/versus" + me)) << "the save has no versus score";
    EXPECT_EQ(CM::DATA_GAMESAVE["lbStatsRefreshed"].ToString(), "RELEASE5");
}

}  // namespace

namespace {

// The prefix with its space takes five characters and the number seven, twelve in all. The first
// digit is never 0, so the number has its seven digits without padding.
TEST(NewUsers, AreNamedCmdrAndSevenDigitsAndWearAnAvatarOfTheirList) {
    LoadSmallGame("Equips: {avatars: {a1: {}, a2: {}, a3: {}}}", "avatars: [plain, gold]");
    std::set<std::string> owned, any;
    for (int draw = 0; draw < 200; ++draw) {
        const std::string name = FirebaseMP::GeneratePlayerName();
        ASSERT_EQ(name.size(), 12u) << name;
        EXPECT_EQ(name.substr(0, 5), "CMDR ");
        EXPECT_EQ(name.find_first_not_of("0123456789", 5), std::string::npos) << name;
        EXPECT_NE(name[5], '0') << name;
        // False draws from the list of starting avatars, true from all avatars in the equipment
        // table. The 200 draws make it practically certain that each one turns up, so the sets can
        // be compared exactly.
        owned.insert(FirebaseMP::GetRandomAvaId(false));
        any.insert(FirebaseMP::GetRandomAvaId(true));
    }
    EXPECT_EQ(owned, (std::set<std::string>{"plain", "gold"}));
    EXPECT_EQ(any, (std::set<std::string>{"a1", "a2", "a3"}));
}

}  // namespace
