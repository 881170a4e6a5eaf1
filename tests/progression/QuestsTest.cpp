/*
 * Covers the daily quests: the rising price of a refresh, and the claim of a finished quest. Both
 * tests change the gain or cost multipliers and the save directly, then work through the quest
 * pop-up and read the diamonds back.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "menus/MenusFixture.h"
#include "progression/quests/PopUpAchievements.h"
#include "support/TableEdit.h"

namespace {

using QuestsTest = MenusFixture;

TEST_F(QuestsTest, NewQuestsCostMoreTwiceAndTheExactPriceIsEnough) {
    EditTables([&] { ConfigManager::CONFIG_Game["refreshCost"].Set("dailyQuest", 5); });
    EditTables([&] { ConfigManager::CONFIG_Game["refreshCostAdd"].Set("dailyQuest", 5); });
    ConfigManager::diamondCostMult_DailyQuestRefresh = 1.5f;
    game.Run("tap Quest\n wait 0.5");
    // Base and increase are each 5 * 1.5 = 7.5, rounded to 8, so the prices run 8, 16, 24 and then
    // stay at 24 after two increases. Setting the diamonds to the exact price proves both that it
    // suffices and that it is what is taken.
    for (const int price : {8, 16, 24, 24}) {
        Save().Set("diamond", price);
        game.Run("tap Button_Refresh\n expect save diamond == 0");
    }
    // Without diamonds the fifth refresh is not counted and the answer yes leads to the store. A
    // day later the price is back at 8.
    game.Run(R"(tap Button_Refresh
                wait 0.5
                expect save refreshed.dailyQuest == 4
                call PopUpYesNo OnClickAnswer(true)
                wait 0.5
                expect active PopUpStore
                clock +86400
                key Escape
                until active PopUpAchievements)");
    EXPECT_EQ(PopUpAchievements::instance()->refreshCost, 8);
}

TEST_F(QuestsTest, AClaimBooksWhatItsRowShowsOnce) {
    ConfigManager::diamondGainMult_DailyQuest = 1.5f;
    game.Run("tap Quest\n wait 0.5");
    const Json quest = ConfigManager::dailyQuestsData[0];
    const std::string claim = quest["id"].ToString() + "/Button_Claim";
    quest.Set("rewards", Json::Object({{"diamond", 3}}));
    quest.Set("progress", 99);
    // Tapping the tab makes the rows show the edited quest. At 99 there is no claim button yet; at
    // 100 there is.
    game.Run("tap Tab_Quests\n expect inactive " + claim);

    quest.Set("progress", 100);
    Save().Set("diamond", 0);
    game.Run("tap Tab_Quests\n tap " + claim + "\n wait 0.5\n key Escape\n wait 0.5");
    EXPECT_FALSE(Contains(game.Print("buttons").ToJson(), claim));
    // The reward of 3 * 1.5 = 4.5 diamonds is booked as 5, and the button is gone afterwards, so
    // it cannot be claimed again.
    EXPECT_EQ(Save()["diamond"].ToInt(), 5);
}

}  // namespace
