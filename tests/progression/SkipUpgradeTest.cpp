/*
 * Tests the pop-up that shortens a running stat upgrade, by diamonds or by a video. SetUp starts
 * timed upgrades of Thor's Health and Mana and opens his power-up screen; OpenOn then opens the
 * pop-up for one of the two. One test pays and finishes the step at once, the other shows that a
 * video only moves the end time.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "menus/MenusFixture.h"
#include "menus/TopBar.h"
#include "progression/powerup/IndexUpdate.h"
#include "store/AdmobManager.h"

namespace {

/// Nothing in the menus starts a timed upgrade, so these start two themselves.
class SkipUpgradeTest : public MenusFixture {
protected:
    // The base SetUp comes first because it provides the game. The upgrades are started before the
    // screen opens, and Armor, which has none, must show no skip button.
    void SetUp() override {
        MenusFixture::SetUp();
        ConfigManager::StartUpgrading("Thor", "Health");
        ConfigManager::StartUpgrading("Thor", "Mana");
        game.Run(R"(tap Fight-Store-Cube-Hero-Inventory/Hero
                    wait 1
                    tap Content/Thor
                    tap Button_Upgrade
                    wait 1
                    expect inactive 6IndexHero/Armor/Plate/Button_Skip)");
    }

    void OpenOn(const std::string& stat) {
        game.Run("tap 6IndexHero/" + stat + "/Plate/Button_Skip\n wait 0.5\n expect active PopUpSkipUpgrade");
    }
};

TEST_F(SkipUpgradeTest, DiamondsFinishTheStepAtTheShownPrice) {
    Save().Set("diamond", 0);
    // The save was written directly, so the top bar is told to read the diamonds again.
    TopBar::instance()->RefreshResource();
    OpenOn("Health");
    game.Run(R"(expect text PopUpSkipUpgrade/Frame/Title 生命值
                expect text Button_Diamond/Price 0
                expect text PopUpSkipUpgrade/Frame/Body/Problem "")");

    // Every skip is shown at 0; a price of the test's own shows that it is taken, exactly once.
    Save().Set("diamond", 50);
    TopBar::instance()->RefreshResource();
    // The price is changed on the stat behind the open pop-up, which has to pick it up while it is
    // showing. Of 50 diamonds 20 remain, and Health goes from 28 to 29.
    Driver::Find("6IndexHero/Health")->Get<IndexUpdate>()->skipCost = 30;
    game.Run(R"(wait 0.1
                expect text Button_Diamond/Price 30
                tap Button_Diamond
                wait 0.5
                expect inactive PopUpSkipUpgrade
                expect save diamond == 20
                expect save bosses.Thor.upgrades.Health == 29
                expect text 6IndexHero/Health/Plate/Step 9
                expect inactive 6IndexHero/Health/Plate/Button_Skip
                expect active 6IndexHero/Mana/Plate/Button_Skip)");
    // The timer entry itself must be gone, while the Mana upgrade keeps running with its skip
    // button.
    EXPECT_FALSE(ConfigManager::GetUpgradingStat("Thor", "Health"));
}

TEST_F(SkipUpgradeTest, AVideoWatchedAwayShortensTheTimerOnTheReturn) {
    OpenOn("Mana");
    // The end time is kept as a value to compare with after the callback and after the return.
    const DateTime end = ConfigManager::GetUpgradingStat("Thor", "Mana")->endTime;
    game.Run("tap Button_Video\n expect toast Video is not yet loaded.\n focus off");
    const Ref<AdmobManager> adverts = AdmobManager::instance();
    // The video's callback is started by hand while the game is out of focus. The end time must
    // not move until the focus is back.
    adverts->Run(adverts->ISrcVideoCallback());
    game.Run("wait 0.5");
    EXPECT_EQ(ConfigManager::GetUpgradingStat("Thor", "Mana")->endTime, end);

    // Mana still stands at 28 and the pop-up stays open: the video takes videoReduceUpgradingTime
    // minutes off the timer but does not finish the step.
    game.Run("focus on\n wait 0.1\n expect active PopUpSkipUpgrade\n expect save bosses.Thor.upgrades.Mana == 28");
    EXPECT_EQ(ConfigManager::GetUpgradingStat("Thor", "Mana")->endTime,
              end.AddMinutes(-ConfigManager::videoReduceUpgradingTime));
}

}  // namespace
