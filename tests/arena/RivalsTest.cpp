// The simulated rivals of an arena: their games, their items and when they next use one.
#include <map>

#include "arena/Arena.h"
#include "arena/FirebaseMP.h"
#include "arena/User.h"
#include "engine/Engine.h"
#include "support/DrivenGame.h"
#include "support/SmallGame.h"

namespace {

// Keeps the updates in the order they were sent, so a test can tell the first from the last.
struct Recorder : OnlineClient {
    Recorder() { writes.clear(); }
    Task<bool> Write(const UpdateSet& update) override {
        writes.push_back(update);
        return {};
    }
    static inline std::vector<UpdateSet> writes;
};

/// The player "me" in the going solo arena "A" of rank 4, half of which is left, with the given rivals.
class Rivals : public testing::Test {
protected:
    void SetUp() override {
        game.Run("until scene MainGUI");
        OnlineClient::Install(std::make_unique<Recorder>());
        FirebaseMP::selectedRankType = ArenaRankType::solo;
        FirebaseMP::currentArenaState = ArenaState::going;
        FirebaseMP::buffTimeMult = 1;
        FirebaseMP::aiItemDelay = {60, 120};
        FirebaseMP::aiGameDelay = {100, 200};
        FirebaseMP::itemDelayDecrPerRank = 0.05f;
        FirebaseMP::myUser = std::make_shared<User>();
        FirebaseMP::myUser->CreateUser("me", "device", "Me", "avatar");
        FirebaseMP::myUser->soloStats->rank = 4;
        FirebaseMP::myUser->soloStats->arenaId = "A";
        const DateTime now = FirebaseMP::GetServerTime();
        FirebaseMP::myArena = std::make_shared<Arena>();
        Arena& arena = *FirebaseMP::myArena;
        arena.arenaId = "A";
        arena.rank = 4;
        // The arena lasts 120 minutes from preparation to end, with the present in the middle. The
        // item delay depends on the share of that time which is left.
        arena.prepTime = now.AddMinutes(-60);
        arena.goingTime = now.AddMinutes(-50);
        arena.sumTime = now.AddMinutes(50);
        arena.endTime = now.AddMinutes(60);
        // Drops whatever was recorded while the player and the arena were set up.
        Recorder::writes.clear();
    }

    // The record is shared with the arena, so a change made through either is seen by both.
    static Record<ArenaMember> Join(const std::string& id, int points) {
        return FirebaseMP::myArena->aMembers.emplace_back(
            std::make_shared<ArenaMember>(id, points, DateTime(), DateTime(), id, "avatar"));
    }
    /// The rivals draw only this item; a cloak is there for the player.
    static void UseOnly(const char* itemId, const char* target) {
        FirebaseMP::arenaItemConfig =
            Json::Object({{itemId, Json::Object({{"target", target}, {"duration", 30}, {"times", -1}})},
                          {"cloak", Yaml("{target: self, duration: 60, times: -1}")}});
        // The weights follow the order of the items above: the named one is certain to be drawn,
        // the cloak never.
        FirebaseMP::instance()->aiItemWeight = {1, 0};
    }

    DrivenGame game{{.save = kVeteranSave}};
};

// Win rates of 0 and 1 take the chance out of who wins, so only the number of points is random.
// The smallest loss, 19, is already more than the 10 points held.
TEST_F(Rivals, AGameWinsOrLosesNineteenToThirtyOnePointsNeverBelowZero) {
    const Record<ArenaMember> fake = Join("f_1", 10);
    for (const float winRate : {0.0f, 1.0f}) {
        FirebaseMP::aiWinRate = winRate;
        FirebaseMP::aiWinRatePerRank = 0;
        // The first round has left the rival at 0, so the points are put back before the win.
        fake->ammr = 10;
        const UpdateSet update = Json::Object();
        FirebaseMP::instance()->aiEndGame(update, {fake});
        // A loss from 10 ends at 0; a win adds 19 to 31.
        const auto [least, most] = winRate == 0 ? std::pair{0, 0} : std::pair{29, 41};
        EXPECT_TRUE(fake->ammr >= least && fake->ammr <= most) << fake->ammr;
        EXPECT_EQ(update, Json::Object({{"/soloArenas/r4/A/members/f_1/ammr", fake->ammr},
                                        {"/soloArenas/r4/A/members/f_1/time", FirebaseMP::GetServerTime().Ticks()}}));
        // A round of games also draws the delay until the next one, from the range set in the
        // fixture.
        const float delay = FirebaseMP::instance()->curAiGameDelay;
        EXPECT_TRUE(delay >= 100 && delay <= 200) << delay;
    }
}

TEST_F(Rivals, TheLeadersUseTheMostItemsAndRivalsWithoutPointsNone) {
    UseOnly("hyper", "self");
    const ArenaMembers fakes = {Join("f_1", 5), Join("f_2", 0), Join("f_3", 2)};
    std::map<std::string, int> uses;
    for (int i = 0; i < 200; ++i) {
        FirebaseMP::instance()->aiUseItem(fakes, FirebaseMP::myArena->aMembers);
        for (const Record<ArenaMember>& fake : fakes) {
            if (fake->HasBuff("hyper")) ++uses[fake->userId];
            // Taken off again so that a use is counted in its own round only. One call lets a
            // single rival use one item, which is why the counts add up to 200.
            fake->buffs.clear();
        }
    }
    // Weights 9, 0 and 1.
    EXPECT_EQ(uses["f_2"], 0);
    EXPECT_EQ(uses["f_1"] + uses["f_3"], 200);
    // On average 180 uses fall to the leader and 20 to the other. The bound leaves room for
    // chance: 172 against 28 still passes.
    EXPECT_GT(uses["f_1"], 6 * uses["f_3"]);
}

TEST_F(Rivals, WithNobodyToUseOrSufferAnItemTheNextTryIsInTenSeconds) {
    UseOnly("weak", "other");
    // In the first arena no rival has points, so none may use an item. In the second the only
    // possible victim has no points. In the third the victim has points but wears a cloak, which
    // protects it.
    const std::vector<std::vector<std::pair<const char*, int>>> arenas = {
        {{"f_1", 0}, {"f_2", 0}, {"me", 50}}, {{"f_1", 9}, {"me", 0}}, {{"f_1", 9}, {"u", 20}}};
    for (const auto& members : arenas) {
        FirebaseMP::myArena->aMembers.clear();
        ArenaMembers fakes;
        for (const auto& [id, points] : members) {
            const Record<ArenaMember> member = Join(id, points);
            if (std::string(id).starts_with("f_")) fakes.push_back(member);
            if (std::string(id) == "u") FirebaseMP::myArena->GetDic_AddBuffsToMember("u", {"cloak"});
        }
        Recorder::writes.clear();
        FirebaseMP::instance()->aiUseItem(fakes, FirebaseMP::myArena->aMembers);
        // The short fixed delay lies below the usual range, so the rivals try again soon, and an
        // attempt that came to nothing sends no update.
        EXPECT_EQ(FirebaseMP::instance()->curAiItemDelay, 10);
        EXPECT_TRUE(Recorder::writes.empty());
    }
}

// The rival leads with 9 points and the player is second with 3. Counted from zero that is place
// 1, hence `s1` in the path.
TEST_F(Rivals, ARivalsTrapLiesOnThePlayersPlaceInThePlayersName) {
    UseOnly("frozen", "currentPos");
    const ArenaMembers fakes = {Join("f_1", 9)};
    Join("me", 3);
    FirebaseMP::instance()->aiUseItem(fakes, FirebaseMP::myArena->aMembers);
    ASSERT_FALSE(Recorder::writes.empty());
    const UpdateSet trap = Recorder::writes.front();
    EXPECT_EQ(trap["/soloArenas/r4/A/traps/s1/owner"], Json("me"));
    EXPECT_TRUE(trap.ContainsKey("/soloArenas/r4/A/traps/s1/buffs/frozen"));
    // The trap itself names the player as its owner, but the last update sent still tells that the
    // rival acted.
    EXPECT_EQ(Recorder::writes.back()[0]["actor"], Json("f_1"));
}

TEST_F(Rivals, ItemsComeFasterAsTheArenaRunsOutAndAtHigherRanks) {
    // [60, 120] s, half of the arena left, rank 4 at 5 % a rank: 24 to 48 s. With a twentieth left, at most 4.8 s,
    // which is held at 10.
    const struct {
        int minutesLeft;
        float least, most;
    } cases[] = {{60, 24, 48}, {6, 10, 10}};
    for (const auto& row : cases) {
        // Both ends move together, so the arena keeps its 120 minutes and only the share left
        // changes: 60 of 120 is a half, 6 of 120 a twentieth.
        FirebaseMP::myArena->endTime = FirebaseMP::GetServerTime().AddMinutes(row.minutesLeft);
        FirebaseMP::myArena->prepTime = FirebaseMP::myArena->endTime.AddMinutes(-120);
        // The delay is random, so fifty draws test the bounds, with a hundredth of a second
        // allowed for rounding.
        for (int i = 0; i < 50; ++i) {
            FirebaseMP::instance()->ResetCurAiItemDelay();
            const float delay = FirebaseMP::instance()->curAiItemDelay;
            EXPECT_TRUE(delay >= row.least - 0.01f && delay <= row.most + 0.01f) << delay;
        }
    }
}

}  // namespace
