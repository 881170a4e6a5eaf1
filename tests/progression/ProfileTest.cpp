/*
 * Checks the figures of the profile pop-up and of its VIP page. OpenWith stores the given
 * statistics before it opens the pop-up, so the page is built from them, and a test that opens it
 * repeatedly has to close it in between.
 */
#include <gtest/gtest.h>

#include "arena/UserStats.h"
#include "engine/Engine.h"
#include "engine/ui/UiRect.h"
#include "menus/MenusFixture.h"
#include "progression/profile/PopUpUserInfo.h"
#include "support/TableEdit.h"

namespace {

class ProfileTest : public MenusFixture {
protected:
    void OpenWith(std::initializer_list<std::pair<UserStatType, int>> stats) {
        for (const auto& [type, value] : stats) UserStats::SaveToMyStats(type, value, false);
        game.Run("call TopBar OpenPopUpUserInfo()\n wait 0.5");
    }
};

TEST_F(ProfileTest, ShowsRatesRanksAndTheTopLevel) {
    using enum UserStatType;
    // 3 wins in 7 matches are 42.86%, shown cut down to 42%. Zero matches must give 0% rather than
    // a division by zero, and the huge experience has to end at the top level's label.
    OpenWith({{galaxyMatches, 7}, {galaxyWins, 3}, {versusMatches, 0}, {highestSoloRank, 5}, {userExp, 2'000'000'000}});
    game.Run(R"(expect text GalaxyWinRate/Value 42%
                expect text VersusWinRate/Value 0%
                expect text SoloRank/Value contains III
                expect text PopUpUserInfo/Frame/Body/Experience/Label 已满级)");
}

TEST_F(ProfileTest, TheVipPageMeasuresTheWayToTheChosenLevel) {
    // Level n costs n * 1000 and sits at index n - 1.
    for (int level = 1; level <= 10; ++level)
        EditTables([&] { ConfigManager::CONFIG_VIP[level - 1].Set("cost", level * 1000); });
    struct Case {
        int level, bought, barWidth;
        const char *missing, *right;
    };
    // The bar covers only the stretch between two levels: at level 3 with 3500 bought, 500 of the
    // 1000 up to level 4 are done, so it is half of 484, or 242. At level 10 nothing is missing,
    // the bar is full and the plate stays at 10.
    for (const Case& c : {Case{0, 0, 0, "1000 more", "会员 1"},
                          {3, 3500, 242, "500 more", "会员 4"},
                          {10, 12000, 484, "0 更多", "会员 10"}}) {
        Save().Set("boughtDiamonds", c.bought);
        OpenWith({{UserStatType::vipLevel, c.level}});
        game.Run(
            Format("tap Toggle_Vip\n expect text Missing \"{}\"\n expect text Right/Plate \"{}\"", c.missing, c.right));
        const Ref<SceneObject> bar = PopUpUserInfo::instance()->Object()->FindDeep("Progress")->Find("Bar");
        EXPECT_EQ(bar->Get<UiRect>()->Width(), c.barWidth);
        game.Run("wait 0.6\n key Escape\n until inactive PopUpUserInfo");
    }
}

}  // namespace
