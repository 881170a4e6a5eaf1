/*
 * Tests the cube screen, from the weights of a draw to the card order left after a spin. A test
 * first calls Select, which puts a prize table into the configuration and a cube count into the
 * save, opens FormCube if needed and shows that cube. From there some tests call GetIndexReward
 * and SaveDataReward directly, while others tap through the opening and the reel with scripted
 * input. Draws are indexes into the static FormCube::cubeComponentInfoList, so an index has a
 * meaning only for the cube that was last selected.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "menus/MenusFixture.h"
#include "menus/cards/CardCube.h"
#include "progression/cubes/CubeComponentSpin.h"
#include "progression/cubes/FormCube.h"
#include "progression/cubes/FormCubeSpin.h"
#include "support/TableEdit.h"

namespace {

class CubesTest : public MenusFixture {
protected:
    /// Gives the cube this prize table and selects it.
    void Select(const std::string& cubeId, const char* prizes, int owned = 1) {
        // The table and the owned count are written before ShowInfoCube, so the cube is shown with
        // the test's values. A second Select in one test finds the form open and just swaps the
        // table and the shown cube.
        EditTables([&] { ConfigManager::CONFIG_Equips["gacha_pack"][cubeId].Set("component", Json::Parse(prizes)); });
        Save()["gacha"].Set(cubeId, owned);
        if (!Cubes().isOpened) FormBase2::ChangeForm(FormCube::instance());
        // The card is found by the position of the cube's key in gacha_pack, which relies on
        // listTypeCube keeping the order of that table.
        Cubes().ShowInfoCube(
            At(Cubes().listTypeCube, ConfigManager::CONFIG_Equips["gacha_pack"].GetIndexByKey(cubeId)));
    }

    static FormCube& Cubes() { return *FormCube::instance(); }

    // Counts wins by prize key. GetIndexReward only picks a prize, so drawing thousands of times
    // needs no stock of cubes; SaveDataReward is what books one.
    static std::map<std::string, int> Draw(int times) {
        std::map<std::string, int> wins;
        for (int i = 0; i < times; ++i) {
            const int index = Cubes().GetIndexReward();
            ++wins[At(FormCube::cubeComponentInfoList, index).key];
        }
        return wins;
    }

    // Writes the unlocked flag of every hero in the save, so heroes outside the list become
    // locked, whatever the save held before.
    static void OwnOnly(const std::vector<std::string>& heroIds) {
        for (const auto& [id, hero] : Save()["bosses"].Members()) hero.Set("unlocked", Contains(heroIds, id));
    }
};

TEST_F(CubesTest, SeededDrawsFollowTheWeights) {
    Select("gacha_green", R"({"potion": {"heal_1": 1, "heal_2": 0}, "character": {"Thor": 3, "Vivi": 6}})");
    Random::Seed(7);
    auto wins = Draw(4000);
    // The weights add up to 1 + 0 + 3 + 6 = 10, so 4000 draws should give about 400, 1200 and
    // 2400. Each tolerance is more than three standard deviations wide, for instance 70 against
    // about 19 for heal_1.
    EXPECT_NEAR(wins["heal_1"], 400, 70);
    EXPECT_EQ(wins["heal_2"], 0);
    EXPECT_NEAR(wins["Thor"], 1200, 100);
    EXPECT_NEAR(wins["Vivi"], 2400, 110);

    // With no weight at all the draw must still return a valid prize, and it is the first one in
    // all five draws.
    Select("gacha_green", R"({"potion": {"heal_1": 0, "heal_2": 0}})");
    EXPECT_EQ(Draw(5)["heal_1"], 5);
}

TEST_F(CubesTest, TheHeroCubesAvoidHeroesThatThePlayerHas) {
    constexpr const char* kHeroes = R"({"character": {"Thor": 10, "Zeus": 1}})";
    EditTables([&] { ConfigManager::CONFIG_Game.Set("heroDupRate", 0.25f); });
    // For gacha_tutorial a place in the team is enough to rule Thor out, even though his weight is
    // ten times that of Zeus.
    Save()["teamHeroes"].Set(0, "Thor");
    Select("gacha_tutorial", kHeroes);
    EXPECT_EQ(Draw(50)["Thor"], 0);

    Select("gacha_platinum", kHeroes);
    // With two heroes owned Thor is not drawn at all. Once a third is owned he comes back into the
    // draw, at his weight times heroDupRate.
    OwnOnly({"Thor", "Vivi"});
    EXPECT_EQ(Draw(50)["Thor"], 0);
    OwnOnly({"Thor", "Vivi", "Hulk"});
    // The draw is made for its side effect: GetIndexReward works the weights out again from the
    // heroes owned now, with no new Select. Thor is the first entry, so his endWeight is his own
    // weight, 10 * 0.25 = 2.5, rounded to 2.
    Cubes().GetIndexReward();
    EXPECT_EQ(At(FormCube::cubeComponentInfoList, 0).endWeight, 2) << "2.5 rounds to the even neighbour";
}

TEST_F(CubesTest, AHeroWonAgainBecomesExperienceOrReputation) {
    EditTables([&] { ConfigManager::CONFIG_Game.Set("expLevels", Json::Array({0, 100, 200, 300, 400, 1000})); });
    // Nine cubes cover the five cases at one cube each, which leaves the four that the last check
    // expects.
    Select("gacha_green", R"({"character": {"Thor": 1}})", 9);
    struct Case {
        int level, exp, gainedExp, gainedRep;
    };
    const Json hero = ConfigManager::GetHeroData("Thor");
    // The hero is paid in reputation once either his experience has reached the last entry of
    // expLevels (1000) or his level is 5. At 999 he still gets the full 150 and ends at 1149, so
    // the gain is not cut at the threshold.
    for (const Case& c : {Case{0, 0, 30, 0}, {1, 100, 50, 0}, {4, 999, 150, 0}, {2, 1000, 0, 5000}, {5, 0, 0, 5000}}) {
        hero.Set("level", c.level);
        hero.Set("exp", c.exp);
        Save().Set("rep", 0);
        const Json reward = Cubes().SaveDataReward(Cubes().GetIndexReward());
        EXPECT_EQ(hero["exp"].ToInt(), c.exp + c.gainedExp) << c.level;
        EXPECT_EQ(Save()["rep"].ToInt(), c.gainedRep) << c.level;
        EXPECT_EQ(reward["icon"].ToString(), c.gainedRep > 0 ? "rep" : "Thor");
    }
    EXPECT_EQ(Save()["gacha"]["gacha_green"].ToInt(), 4);
}

TEST_F(CubesTest, FragmentsPayOnlyWhenNoCubeIsOwned) {
    EditTables([&] { ConfigManager::CONFIG_Equips["gacha_pack"]["gacha_destiny"].Set("price", 200); });
    Save().Set("frag_destiny", 200);
    Select("gacha_destiny", R"({"potion": {"heal_1": 1}})");
    // One cube and exactly one price in fragments are at hand. The first opening uses the cube and
    // leaves the 200 fragments alone; the second finds no cube and takes all 200.
    for (const int left : {200, 0}) {
        Cubes().SaveDataReward(Cubes().GetIndexReward());
        EXPECT_EQ(Save()["frag_destiny"].ToInt(), left);
    }
    // The openings above went past the screen's own buttons, so the amounts are refreshed by hand.
    // With neither cubes nor fragments left, the open button must be gone.
    Cubes().ResetAmount();
    game.Run("wait 0.5");
    EXPECT_FALSE(Contains(game.Print("buttons").ToJson(), "Button_Open"));
}

TEST_F(CubesTest, OpeningAllSumsThePacksOfOneCurrency) {
    // Both packs pay 7, so four cubes give 4 * 7 = 28 gold whichever packs are drawn. The single
    // x28 tile shows that different packs of one currency are added together.
    for (const char* pack : {"pack_gold_300", "pack_gold_1500"})
        EditTables([&] { ConfigManager::CONFIG_GachaComponent[pack].Set("amount", 7); });
    Select("gacha_green", R"({"gacha_pack": {"pack_gold_300": 1, "pack_gold_1500": 1}})", 4);
    Save().Set("gold", 0);
    game.Run(R"(wait 0.5
                tap Button_OpenAll
                until active FormCube/Summary 9
                expect text Section3/SummaryTile/Tile/Count x28
                expect save gold == 28
                expect save gacha.gacha_green == 0)");
}

TEST_F(CubesTest, TheReelStopsWithThePrizeUnderTheArrowWhenTheStopComesAndHoweverFastTheGameRuns) {
    for (const float scale : {1.0f, 0.5f}) {
        for (const float spun : {0.3f, 1.13f}) {
            Select("gacha_green", R"({"potion": {"heal_1": 1}})");
            game.Run("wait 0.5\n tap Actions/Button_Open\n until active FormCubeSpin");
            Time::SetScale(scale);
            game.Run(Format("wait {}\n tap Button_Stop", spun));
            // The deceleration flag has to be set as well, so a zero velocity from before the stop
            // does not end the loop. The limit of 1000 frames lets a reel that never stops fail
            // the checks below instead of hanging the test.
            for (int frame = 0;
                 frame < 1000 && !(CubeComponentSpin::isDecreaseVelocity && CubeComponentSpin::velocity <= 0); ++frame)
                game.Run("wait 0.02");
            const Ref<CubeComponentSpin> prize =
                At(FormCubeSpin::instance()->cubeComponentSpin, FormCubeSpin::INDEX_CARD_REWARD);
            // The loop also ends on a negative velocity, so this requires the reel to come to rest
            // at exactly zero.
            EXPECT_EQ(CubeComponentSpin::velocity, 0) << scale << ", " << spun;
            EXPECT_EQ(prize->Object()->LocalPosition().x, 0) << scale << ", " << spun;
            // The time scale is global, so it is set back before the screens close and the next
            // pass selects its cube.
            Time::SetScale(1);
            game.Run("until inactive FormCubeSpin 9\n key Escape\n wait 0.5");
        }
    }
}

TEST_F(CubesTest, BackFromASpinTheCardsKeepTheirPlacesThoughTheCubeOpenedRanOut) {
    Select("gacha_green", R"({"potion": {"heal_1": 1}})");
    // Leaves the form and opens it again, so the order is recorded from a form that was opened
    // with the one cube already in the save.
    game.Run("key Escape\n wait 0.5");
    FormBase2::ChangeForm(FormCube::instance());
    game.Run("wait 0.5\n tap gacha_green");
    // Reads the names of the active cards in the order of their parent's children; hidden cards do
    // not count.
    const auto order = [] {
        std::vector<std::string> ids;
        for (const Ref<SceneObject>& card : Cubes().listTypeCube.front()->Object()->Parent()->Children()) {
            if (card->IsActive()) ids.push_back(card->Name());
        }
        return ids;
    };
    const std::vector<std::string> before = order();
    game.Run(R"(tap Actions/Button_Open
                until active FormCubeSpin
                wait 0.5
                tap Button_Stop
                until inactive FormCubeSpin 9
                key Escape
                wait 0.5)");
    EXPECT_EQ(Save()["gacha"]["gacha_green"].ToInt(), 0);
    EXPECT_EQ(order(), before);
}

TEST_F(CubesTest, TheRatesListTheRarestFirst) {
    // The weights 3 and 1 give 75% and 25%. Thor stands first in the table, so the expected text
    // shows that the list is sorted by rate and not by table order.
    Select("gacha_green", R"({"character": {"Thor": 3, "Vivi": 1}})");
    game.Run("wait 0.5\n tap Button_Rates");
    const std::string vivi = ConfigManager::GetHeroName("Vivi"), thor = ConfigManager::GetHeroName("Thor");
    EXPECT_EQ(Cubes().Object()->FindDeep("Rates")->Get<Text>()->GetText(),
              Format("{}: 25.00%\n{}: 75.00%\n", vivi, thor));
    // The screen reads it as a table: a row of name and rate for each line, in the same order.
    const std::string shown = game.Print("texts").ToJson();
    EXPECT_LT(shown.find(vivi), shown.find(thor));
    EXPECT_LT(shown.find("25.00%"), shown.find("75.00%"));
}

}  // namespace
