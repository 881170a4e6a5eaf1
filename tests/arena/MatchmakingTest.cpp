// The matchmaking popup: one look at the search after two or three seconds, and a time-out at ten.
#include "arena/FirebaseMP.h"
#include "arena/User.h"
#include "arena/popups/PopUpFindMatch.h"
#include "arena/screens/FormVSArena.h"
#include "data/HeroStats.h"
#include "engine/Engine.h"
#include "support/DrivenGame.h"

namespace {

/// Finds a rival, or none, after `delay` seconds.
struct SlowSearch : OnlineClient {
    // The task is handed out unfinished and a timer completes it later. The copy inside the
    // callback shares its state with the returned one, so completing the copy is what the waiting
    // popup sees.
    Task<Record<User>> FindRival(ArenaRankType) override {
        const Task<Record<User>> search;
        FirebaseMP::instance()->After(delay, [search] {
            search.Complete(hasRival ? std::make_shared<User>(FirebaseMP::myUser->OffsetClone(0)) : nullptr);
        });
        return search;
    }
    // Static, so a test can set them although the client itself has been given away. They must be
    // set before the popup opens, since that starts the search.
    static inline float delay = 0;
    static inline bool hasRival = false;
};

class Matchmaking : public testing::Test {
protected:
    // Opens the popup and stops 3.1 seconds later, just after the latest moment for the look. The
    // check at 1.9 seconds shows that the popup does not decide early.
    void Search(float delay, bool hasRival) {
        game.Run("until scene MainGUI");
        OnlineClient::Install(std::make_unique<SlowSearch>());
        SlowSearch::delay = delay;
        SlowSearch::hasRival = hasRival;
        FirebaseMP::myUser = std::make_shared<User>();
        FirebaseMP::myUser->CreateUser("me", "device", "Me", "avatar");
        FirebaseMP::myUser->soloStats->heroes = {HeroStats::GetPlayerHeroStats("Goku", GameType::Arena)};
        PopUpFindMatch::instance()->Open();
        // The look comes after two or three seconds.
        game.Run("wait 1.9");
        EXPECT_TRUE(PopUpFindMatch::instance()->isOpened);
        game.Run("wait 1.2");
    }

    DrivenGame game{{.save = kVeteranSave}};
};

TEST_F(Matchmaking, ARivalFoundAtOnceLeadsToTheSplash) {
    Search(0, true);
    EXPECT_TRUE(FormVSArena::instance()->isOpened);
}

// A finished search without a rival closes the popup at once, with no wait for the time-out.
TEST_F(Matchmaking, NoRivalClosesThePopupAtTheLook) {
    Search(0, false);
    EXPECT_FALSE(PopUpFindMatch::instance()->isOpened);
    EXPECT_FALSE(FormVSArena::instance()->isOpened);
}

TEST_F(Matchmaking, ARivalFoundAfterTheLookLeadsNowhereAndThePopupTimesOut) {
    Search(5, true);
    EXPECT_TRUE(PopUpFindMatch::instance()->isOpened);
    game.Run("wait 4");
    EXPECT_TRUE(FormVSArena::resultFindMatch);
    EXPECT_FALSE(FormVSArena::instance()->isOpened);
    game.Run("wait 3");
    EXPECT_FALSE(PopUpFindMatch::instance()->isOpened);
    EXPECT_FALSE(FormVSArena::instance()->isOpened);
}

}  // namespace
