// Who takes the back key while the menu tutorial runs.
#include "host/headless/HeadlessHost.h"
#include "match/GameManager.h"
#include "menus/MenusFixture.h"
#include "menus/settings/PopUpSetting.h"
#include "support/Sparring.h"

using BackKey = MenusFixture;

// The same key press is tried with the flag up and then down, so the flag alone decides whether
// the pop-up closes.
TEST_F(BackKey, TheMenuTutorialKeepsThePlayerWhereItIs) {
    PopUpSetting::instance()->Open();
    ConfigManager::isOnGUITutorial = true;
    game.Run("wait 0.5\n key Escape\n wait 0.5");
    EXPECT_TRUE(PopUpSetting::instance()->isOpened);
    // Comparing the whole list also rules out a second toast.
    EXPECT_EQ(HeadlessHost::Get().record.toasts, std::vector<std::string>{"Cannot go back."});

    ConfigManager::isOnGUITutorial = false;
    game.Run("key Escape\n wait 0.5");
    EXPECT_FALSE(PopUpSetting::instance()->isOpened);
}

// In a match the flag does not hold the key back: the match pauses, without the menu's refusal
// toast.
TEST(BackKeyInAMatch, PausesItEvenWhileTheMenuTutorialRuns) {
    Sparring ring("Goku", "Goku");
    ConfigManager::isOnGUITutorial = true;
    ring.game.Run("key Escape\n wait 0.5");
    EXPECT_TRUE(GameManager::instance()->isPaused);
    EXPECT_TRUE(HeadlessHost::Get().record.toasts.empty());
}
