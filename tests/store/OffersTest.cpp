/*
 * Checks what the store offers and gives away over the days: the pool of sale packs, the daily
 * calendar and the ladder of video gifts. Each test starts from the veteran save at the main menu,
 * writes the tables or save entries it depends on, then calls the pop-up's code or opens it
 * through the game script. The outcome is read back from the save or the screen. Days pass either
 * by backdating the first launch or by moving the game's clock.
 */
#include "arena/FirebaseMP.h"
#include "data/ConfigManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiRect.h"
#include "store/PopUpStarterPack.h"
#include "store/Purchaser.h"
#include "support/DrivenGame.h"
#include "support/Frames.h"
#include "support/TableEdit.h"

namespace {

class StoreOffers : public testing::Test {
protected:
    void SetUp() override { game.Run("until scene MainGUI\n wait 1"); }

    // The copy returned refers to the same data as the game's save, so a Set through it changes
    // what the game reads.
    static Json Save() { return ConfigManager::DATA_GAMESAVE; }
    static std::string TextOf(const char* path) { return World::Find(path)->GetInChildren<Text>()->PlainText(); }
    /// The calendar of this month is `round`, with nothing claimed yet.
    static void UseCalendar(const Json& round, float vipShare) {
        EditTables([&] { ConfigManager::CONFIG_DailyReward.Set("dailyReward", Json::Array({round})); });
        ConfigManager::myVIPBenefit.dailyGiftReward = vipShare;
        const int month = FirebaseMP::GetServerTime().Month();
        Save().Set("dailyReward", Json::Object({{"indexRound", 0}, {"dayAmount", 0}, {"day", 0}, {"month", month}}));
    }

    DrivenGame game{{.save = kVeteranSave}};
};

}  // namespace

TEST_F(StoreOffers, TheSalePoolOffersStartersFirstThenTheDaysPackThenEveryDailyPack) {
    EditTables([&] {
        ConfigManager::CONFIG_Game.Set("starterPacks", Json::Array({"starter1", "starter2", "starter3"}));
    });
    EditTables([&] {
        ConfigManager::CONFIG_Equips.Set("promo_pack", Json::Object({{"starter1", Json::Object()},
                                                                     {"d1", Json::Object()},
                                                                     {"d2", Json::Object()},
                                                                     {"starter2", Json::Object()},
                                                                     {"d3", Json::Object()}}));
    });
    struct Case {
        int days;
        Json packIds;
        int shown;
        std::vector<std::string> pool;
    };
    // The last case shows the order: d2, the pack held in packIds, leads, then d1 and d3 follow in
    // table order without a second d2. After 0 or 1 showings d2 fills both places, and on day 3
    // the starter stands alone.
    const Case cases[] = {
        {3, Json::Array({"starter2"}), 0, {"starter2"}},
        {5, Json::Array({"starter3", "d2"}), 0, {"d2", "d2"}},
        {5, Json::Array({"starter3", "d2"}), 1, {"d2", "d2"}},
        {5, Json::Array({"d2"}), 2, {"d2", "d1", "d3"}},
    };
    for (const Case& c : cases) {
        Save().Set("firstLaunch", FirebaseMP::Today().AddDays(-c.days).Ticks());
        Save()["promo"].Set("packIds", c.packIds);
        Save()["iapPopUp"].Set("totalShown", c.shown);
        PopUpStarterPack::RefreshPool();
        EXPECT_EQ(PopUpStarterPack::pool, c.pool) << c.days << " days, shown " << c.shown;
    }

    Save().Set("firstLaunch", FirebaseMP::Today().AddDays(-1).Ticks());
    Save()["promo"].Set("packIds", Json::Array());
    PopUpStarterPack::RefreshPool();
    // With no pack chosen yet any of the starters will do, so the name is checked by its prefix;
    // the size is asserted first because pool[0] needs an element.
    ASSERT_EQ(PopUpStarterPack::pool.size(), 1u);
    EXPECT_TRUE(PopUpStarterPack::pool[0].starts_with("starter")) << PopUpStarterPack::pool[0];
}

TEST_F(StoreOffers, AStarterPackBoughtIsNeverOfferedAgain) {
    const Json pack = Json::Object({{"name", "礼包"},
                                    {"price", "1"},
                                    {"desc", ""},
                                    {"storeCategory", "promo"},
                                    {"once", true},
                                    {"content", Json::Object()}});
    EditTables([&] { ConfigManager::CONFIG_Game.Set("starterPacks", Json::Array({"starter1", "starter2"})); });
    EditTables([&] {
        ConfigManager::CONFIG_Equips.Set("promo_pack", Json::Object({{"starter1", pack}, {"starter2", pack.Clone()}}));
    });
    for (const char* id : {"starter1", "starter2"}) ConfigManager::mergedInventoryConfig.Set(id, pack);
    Save().Set("firstLaunch", FirebaseMP::Today().AddDays(-2).Ticks());
    Save().Set("promo", Json::Object({{"packIds", Json::Array({"starter1"})}}));
    PopUpStarterPack::RefreshPool();
    ASSERT_EQ(PopUpStarterPack::pool, std::vector<std::string>{"starter1"});

    // The grant is called directly, without a payment, and must take starter1 out of the offers
    // that follow.
    Purchaser::OnIapDone("starter1");
    // One showing could land on starter2 by chance, so it is repeated eight times.
    for (int showing = 0; showing < 8; ++showing) {
        ASSERT_TRUE(PopUpStarterPack::TryShow(IAP_PopUp_Location::offerButton));
        EXPECT_EQ(PopUpStarterPack::idPack, "starter2") << "showing " << showing;
    }

    Purchaser::OnIapDone("starter2");
    EXPECT_FALSE(PopUpStarterPack::TryShow(IAP_PopUp_Location::offerButton));
}

TEST_F(StoreOffers, TheOfferButtonShowsDuringTheTutorialAndCountsNoShowing) {
    Save()["iapPopUp"].Set("totalShown", 1);
    ConfigManager::isOnGUITutorial = true;
    EXPECT_FALSE(PopUpStarterPack::TryShow(IAP_PopUp_Location::dailyAppLaunch));
    EXPECT_TRUE(PopUpStarterPack::TryShow(IAP_PopUp_Location::offerButton));
    EXPECT_TRUE(PopUpStarterPack::instance()->isOpened);
    // Still 1 after both calls: the launch offer was refused, and the one opened by the button is
    // not counted.
    EXPECT_EQ(Save()["iapPopUp"]["totalShown"].ToInt(), 1);
}

TEST_F(StoreOffers, TheCalendarPaysOneSlotADayWithTheVipShareOfMoneyAndPotions) {
    // Slot 0 is money, slot 1 a cube and slots 2 to 27 potions, which fills 28 days. With a share
    // of 1.5 the 25 gold become 37.5, cut to 37, the 2 potions become 3, and the single cube stays
    // 1.
    const Json round = Json::Array({Json::Array({"money", "gold", 25}), Json::Array({"gacha", "gacha_blue", 1})});
    for (int slot = 2; slot < 28; ++slot) round.Add(Json::Array({"potion", "heal_1", 2}));
    UseCalendar(round, 1.5f);
    const int gold = Save()["gold"].ToInt();
    const int cubes = Save()["gacha"].Get("gacha_blue", 0).ToInt();

    // The second opening on the same day must pay nothing, so gold grows by 37 once and dayAmount
    // stays 1.
    for (int opening = 0; opening < 2; ++opening) game.Run("call PopUpDailyRewards Open()\n wait 0.5\n key Escape");
    EXPECT_EQ(Save()["gold"].ToInt(), gold + 37);
    EXPECT_EQ(Save()["dailyReward"]["dayAmount"].ToInt(), 1);
    EXPECT_EQ(TextOf("Calendar/Day1/Count"), "37");

    game.Run("clock +86400\n wait 0.1\n call PopUpDailyRewards Open()\n wait 0.5");
    EXPECT_EQ(Save()["gacha"]["gacha_blue"].ToInt(), cubes + 1);
    EXPECT_EQ(TextOf("Calendar/Day3/Count"), "3");
    game.Run("expect active NextDay\n key Escape");

    // All 28 slots count as claimed here. The next day still moves the counter to 29, but there is
    // no slot left to pay and no next day to announce.
    Save()["dailyReward"].Set("dayAmount", 28);
    const int potions = ConfigManager::GetInventoryItemQuantity("heal_1");
    game.Run("clock +86400\n wait 0.1\n call PopUpDailyRewards Open()\n wait 0.5\n expect inactive NextDay");
    EXPECT_EQ(Save()["dailyReward"]["dayAmount"].ToInt(), 29);
    EXPECT_EQ(ConfigManager::GetInventoryItemQuantity("heal_1"), potions);
}

TEST_F(StoreOffers, TheCalendarCountsNoDayForAClockSetBack) {
    const Json round = Json::Array();
    for (int slot = 0; slot < 28; ++slot) round.Add(Json::Array({"money", "gold", 10}));
    UseCalendar(round, 1);
    const int gold = Save()["gold"].ToInt();

    // The moves add up: back one day, forward to the first day again, then one day beyond it. Only
    // that last move reaches a new day, so the claims go 1, 1, 1, 2.
    const std::pair<const char*, int> moves[] = {{"+0", 1}, {"-86400", 1}, {"+86400", 1}, {"+86400", 2}};
    for (const auto& [seconds, claims] : moves) {
        game.Run(Format("clock {}\n wait 0.1\n call PopUpDailyRewards Open()\n wait 0.5\n key Escape", seconds));
        EXPECT_EQ(Save()["dailyReward"]["dayAmount"].ToInt(), claims) << seconds;
    }
    // The one new day also pays the planets' income, once.
    EXPECT_EQ(Save()["gold"].ToInt(), gold + 20 + TruncateToInt(ConfigManager::GetDailyGold()));
}

TEST_F(StoreOffers, TheVideoLadderShowsHowFarTheDayHasClimbed) {
    // Stage 5 is the end of the ladder, so the next stage shown starts again at 1; at stage 0
    // there is no previous one to name.
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "", "阶段 1"}, {2, "阶段 2", "阶段 3"}, {5, "阶段 5", "阶段 1"}};
    for (const auto& [stage, previous, next] : cases) {
        Save().Set("videoGiftStage", stage);
        game.Run("call PopUpVideoGifts Open()\n wait 0.5");
        EXPECT_EQ(TextOf("PopUpVideoGifts/Frame/Body/Previous"), previous) << stage;
        EXPECT_EQ(TextOf("PopUpVideoGifts/Frame/Body/Next"), next) << stage;
        // The lower bar ends at the last column claimed.
        const Ref<SceneObject> lower = World::Find("LowerFill");
        // Width times scale gives the drawn length, whichever of the two the bar uses to grow.
        const float reach = lower->Get<UiRect>()->Width() * lower->LocalScale().x;
        const float column =
            stage == 0 ? 0 : World::Find(Format("Columns/Stage{}", stage))->Get<UiRect>()->AnchoredPosition().x;
        EXPECT_FLOAT_EQ(reach, column) << stage;
        // Every stage's gifts are in sight at once.
        const Box ladder = UiQuery::ScreenBox(*World::Find("PopUpVideoGifts/Frame/Body/Ladder"));
        for (int shown = 1; shown <= 5; ++shown) {
            for (const Ref<SceneObject>& gift : World::Find(Format("Columns/Stage{}/Gifts", shown))->Children()) {
                if (!gift->IsActive()) continue;
                const Box box = UiQuery::ScreenBox(*gift);
                // The overlap equals the gift's whole area only when no part of it sticks out of
                // the ladder.
                EXPECT_EQ(Overlap(box, ladder).Area(), box.Area()) << stage << ": a gift of stage " << shown;
            }
        }
        EXPECT_EQ(World::Find("UpperFill")->Get<UiRect>()->Width(), 350.0f * stage) << stage;
        game.Run("key Escape\n wait 0.5");
    }
}
