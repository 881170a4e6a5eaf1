/*
 * Tests the power-up screen's stat steps, its experience items and the account power that follows
 * from both steps and emblems. The tests open Thor's screen by taps and set prices, gold and
 * reputation directly. After such a direct write, TopBar::RefreshResource is called before the
 * next tap, so that the screen works with the new amounts.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "menus/MenusFixture.h"
#include "menus/TopBar.h"
#include "progression/powerup/FormUpdate.h"

namespace {

using StatStepTest = MenusFixture;

/// Every step costs the same gold here, and its reputation is 5 % of that, rounded halves to even.
TEST_F(StatStepTest, AStepCostsATwentiethOfItsGoldInReputation) {
    // A rate of 1 keeps the price at upgradePriceBase however high the level climbs during the
    // loop.
    ConfigManager::upgradePriceRate = 1;
    game.Run("tap Fight-Store-Cube-Hero-Inventory/Hero\n wait 1\n tap Content/Thor\n tap Button_Upgrade\n wait 1");
    struct Case {
        int gold, rep;
    };
    int level = ConfigManager::GetUpgradeLevel("Thor", "Mana");
    // Each 5% ends in a half: 4.5 becomes 4, 5.5 becomes 6, 6.5 becomes 6 and 7.5 becomes 8.
    // Rounding halves up would give 5 and 7 for the first and third.
    for (const Case& c : {Case{90, 4}, {110, 6}, {130, 6}, {150, 8}}) {
        ConfigManager::upgradePriceBase = static_cast<float>(c.gold);
        Save().Set("gold", c.gold);
        // One reputation short is enough for a refusal, although the gold suffices. The level must
        // stay as it was.
        Save().Set("rep", c.rep - 1);
        TopBar::instance()->RefreshResource();
        game.Run(Format(R"(tap 6IndexHero/Mana
                           wait 0.5
                           expect text PopUpUpgradeIndex/Frame/Body/Rep/Value {}
                           expect text PopUpUpgradeIndex/Frame/Body/Problem 没有足够的黄金或代表!
                           call PopUpUpgradeIndex ClosePopUp()
                           wait 0.5
                           expect save bosses.Thor.upgrades.Mana == {})",
                        c.rep, level));

        // Now both amounts are exact, so the step goes through and leaves gold and reputation at
        // 0. The level is raised for the check and carries over into the next case.
        Save().Set("rep", c.rep);
        TopBar::instance()->RefreshResource();
        game.Run(Format(R"(tap 6IndexHero/Mana
                           wait 0.5
                           tap PopUpUpgradeIndex/Frame/Body/Button_Upgrade
                           wait 0.5
                           expect save bosses.Thor.upgrades.Mana == {}
                           expect save rep == 0)",
                        ++level));
        EXPECT_EQ(Save()["gold"].ToInt(), 0) << c.gold;
    }
}

/// A class stone gives its larger amount to a hero of its class only; Thor is of the fire class.
TEST_F(StatStepTest, TheExperiencePreviewPaysTheClassBonusToAHeroOfThatClass) {
    game.Run("tap Fight-Store-Cube-Hero-Inventory/Hero\n wait 1\n tap Content/Thor\n tap Button_Upgrade\n wait 1");
    const std::vector<std::string> items = ConfigManager::CONFIG_Equips["fragExp"].Keys();
    struct Case {
        const char* item;
        const char* gain;
    };
    for (const Case& c : {Case{"fragExp_Fire1", "+ 200/"}, {"fragExp_1", "+ 50/"}}) {
        // SelectItemExp takes a position, so the item is looked up among the keys of fragExp
        // instead of relying on a fixed index.
        FormUpdate::instance()->SelectItemExp(IndexOf(items, std::string(c.item)));
        game.Run(Format("expect text ExpText contains \"{}\"", c.gain));
    }
}

TEST_F(StatStepTest, TheUseButtonIsDisabledUntilAnItemIsChosen) {
    const char* openRankTab =
        "tap Fight-Store-Cube-Hero-Inventory/Hero\n wait 1\n tap Content/Thor\n tap Button_Upgrade\n wait 1\n"
        "tap Tab_Rank\n wait 0.5";
    game.Run(openRankTab);
    // The same button object is read again after the screen was closed and reopened, so the test
    // relies on the screen being kept and not rebuilt.
    const Ref<Button> use = World::Find("Choice/Button_Use")->Get<Button>();
    EXPECT_TRUE(use->interactable) << "the first item owned is chosen";

    // Empties the stock of items. The screen is then left and opened again, because the choice is
    // made when the tab opens.
    Save()["inventory"].Set("misc", Json::Object());
    game.Run("key Escape\n wait 0.5\n key Escape\n wait 1");
    game.Run(openRankTab);
    EXPECT_FALSE(use->interactable);
}

/// The profile shows the stored total power, so what changes a hero's power must store it anew.
TEST_F(StatStepTest, AStepAndAnEmblemKeepTheProfilesTotalPowerCurrent) {
    game.Run("tap Fight-Store-Cube-Hero-Inventory/Hero\n wait 1\n tap Content/Thor\n tap Button_Upgrade\n wait 1");
    // Reads the stored total, not a fresh calculation; comparing it with GetAccountPower shows
    // whether it is out of date.
    const auto stored = [] { return Save()["userStats"]["totalPower"].ToInt(); };
    const int before = stored();
    Save().Set("gold", 100000);
    Save().Set("rep", 100000);
    TopBar::instance()->RefreshResource();
    // Several steps in a row must leave the stored total equal to the calculated one, so storing
    // it after the first alone would not do.
    for (int step = 0; step < 3; ++step) {
        game.Run("tap 6IndexHero/Health\n wait 0.5\n tap PopUpUpgradeIndex/Frame/Body/Button_Upgrade\n wait 0.5");
    }
    EXPECT_GT(stored(), before);
    EXPECT_EQ(stored(), ConfigManager::GetAccountPower());

    FormUpdate& screen = *FormUpdate::instance();
    screen.UsingEmblem(At(screen.emblemList, 0));
    EXPECT_EQ(stored(), ConfigManager::GetAccountPower());
    const int withEmblem = stored();
    screen.UnequipEmblem();
    // Taking the emblem off has to lower the stored total as well, so the update must work in both
    // directions.
    EXPECT_LT(stored(), withEmblem);
    EXPECT_EQ(stored(), ConfigManager::GetAccountPower());
}

}  // namespace
