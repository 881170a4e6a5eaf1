#include <set>

#include "arena/Arena.h"
#include "arena/ArenaStats.h"
#include "arena/FirebaseMP.h"
#include "arena/MPLeaderboard.h"
#include "arena/User.h"
#include "arena/UserStats.h"
#include "host/Host.h"
#include "support/SmallGame.h"

namespace {

using CM = ConfigManager;

Record<ArenaMember> Join(Arena& arena, const std::string& userId, int points, DateTime updated = {}) {
    return arena.aMembers.emplace_back(std::make_shared<ArenaMember>(userId, points, updated, DateTime(), "", ""));
}

TEST(DeviceLogin, WithNobodySignedInTakesTheRememberedIdOrElseTheDevices) {
    const std::pair<std::string, std::string> cases[] = {{"", Host::Current().DeviceId()}, {"old", "old"}};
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
    UserStats::myStats = nullptr;
    UserStats::SaveToMyStats(UserStatType::vipLevel, 2, true);
    UserStats::AddToMyStats(UserStatType::userExp, 30, true);
    EXPECT_EQ(CM::DATA_GAMESAVE["userStats"], Yaml("{userExp: 30, vipLevel: 2}"));

    UserStats::myStats = UserStats::CalculateLocal();
    UserStats::AddToMyStats(UserStatType::userExp, 5, true);
    EXPECT_EQ(UserStats::GetFromMyStats(UserStatType::userExp), 35);
}

TEST(Scores, WaitInTheSaveUntilAUserIsLoaded) {
    LoadSmallGame("{}", "avatars: [plain]");
    for (const int score : {500, 600}) MPLeaderboard::SetScore(LeaderboardType::accpower, score, true);
    EXPECT_EQ(CM::DATA_GAMESAVE["leaderboardCache"], Yaml("{accpower: 600}"));
    FirebaseMP::LoginDEVICE();
    FirebaseMP::OnFinishLoadingUser(false);
    EXPECT_FALSE(CM::DATA_GAMESAVE.ContainsKey("leaderboardCache"));
}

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

TEST(ArenaRecord, RanksByPointsAndThenByWhoGotThereFirst) {
    Arena arena;
    const auto late = Join(arena, "late", 10, DateTime(2));
    const auto early = Join(arena, "early", 10, DateTime(1));
    const auto best = Join(arena, "best", 11, DateTime(3));
    arena.SortMembers(false);
    EXPECT_TRUE((arena.aMembers == ArenaMembers{best, early, late}));
}

TEST(ArenaRecord, RunOutBuffsAreRetiredAndTakePointsDownToZero) {
    FirebaseMP::arenaItemConfig = Yaml(R"({bhole: {target: other, duration: 30, times: -1},
        cloak: {target: self, duration: 30, times: -1}, spirit: {target: self, duration: 0, times: 3}})");
    const auto arena = std::make_shared<Arena>();
    arena->rank = 4;
    arena->arenaId = "A";
    FirebaseMP::myArena = arena;
    const auto member = Join(*arena, "U", 10);
    arena->GetDic_AddBuffsToMember("U", {"bhole", "cloak", "spirit"});
    EXPECT_EQ(member->ValidateBuffs(*arena).Count(), 0);
    EXPECT_TRUE(member->hasProtection);

    Clock::Advance(TimeSpan::FromMinutes(31));
    EXPECT_EQ(member->ValidateBuffs(*arena), Json::Parse(R"({"/soloArenas/r4/A/members/U/ammr": 0,
        "/soloArenas/r4/A/members/U/buffs/bhole": null, "/soloArenas/r4/A/members/U/buffs/cloak": null})"));
    EXPECT_FALSE(member->hasProtection);
    EXPECT_TRUE(member->HasBuff("spirit"));
}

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
