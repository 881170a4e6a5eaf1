/*
 * Checks offers and pacing that depend on time: starter and daily packs, the limited shop, a
 * repeating event, purchase counts, pop-up order and video cooldowns. The fixture loads one config
 * for all tests and marks the present as the first launch. Tests then move the clock, call the
 * refresh methods as the game would, and look at the save and the shop shelves.
 */
#include "data/helpers/JsonHelpers.h"
#include "support/SmallGame.h"

namespace {

using CM = ConfigManager;
using Ids = std::vector<std::string>;

// The config covers the edge cases: a pack that can never be drawn, one whose weight depends on
// diamonds, and an item without lsDiscount that must stay off the limited shelf.
class Offers : public testing::Test {
protected:
    void SetUp() override {
        LoadSmallGame(R"(
Game:
  starterPacks: [starter_a, starter_b]
  limitedShop: {maxItems: 6}
  events: {ftx2: {duration: 1, repeatAfter: 6}}
  videoRewardCooldowns: {Revive: 5}
VideoGift: {stage: {"1": {gold: 1}, "5": {gold: 5}}}
Equips:
  promo_pack:
    starter_a: {group: starter, discount: 50}
    starter_b: {group: starter, discount: 60}
    daily_never: {group: daily, weight: 0, discount: 10}
    daily_rich: {group: daily, weight: 0, gemWeight: {"100": 5, "500": 0}, discount: 20}
  consumable:
    rare: {storeCategory: potions, price: 99, lsDiscount: 0.25, lsVIP: 3, lsGlory: 7}
    plain: {storeCategory: potions, price: 10, lsDiscount: 0.5, lsGlory: 1}
    fair: {storeCategory: potions, price: 10, lsDiscount: 0.5, lsVIP: 1, lsGlory: 2}
    unshelved: {storeCategory: potions, price: 10})");
        // The member shares its data with the loaded save, so edits through it reach
        // ConfigManager. It must be taken after LoadSmallGame.
        save = CM::DATA_GAMESAVE;
        save.Set("firstLaunch", Clock::UtcNow().Ticks());
    }

    Ids Offer() const { return ToArrayString(save["promo"]["packIds"]); }
    static Json Shelf(const char* category) { return CM::categorizedInventoryConfig[category]; }
    static void PassHours(double hours) { Clock::Advance(TimeSpan::FromHours(hours)); }

    Json save;
};

TEST_F(Offers, StarterPacksGiveWayToADrawThatFollowsTheDiamondBalance) {
    // Days 0 to 2 offer the first starter pack, the second, then both. After that gemWeight
    // decides by the highest key reached: below 100 the base weight 0 allows no offer, 100 gives
    // weight 5, and 500 returns to 0. Offered packs lead the shelf.
    const struct {
        int diamonds;
        Ids offer, shelf;
    } days[] = {
        {0, {"starter_a"}, {"starter_a", "starter_b"}},
        {0, {"starter_b"}, {"starter_b", "starter_a"}},
        {0, {"starter_a", "starter_b"}, {"starter_a", "starter_b"}},
        {99, {}, {"daily_never", "daily_rich"}},
        {100, {"daily_rich"}, {"daily_rich", "daily_never"}},
        {500, {}, {"daily_never", "daily_rich"}},
    };
    for (const auto& day : days) {
        SCOPED_TRACE(CM::GetDaysFromFirstLaunch());
        save.Set("diamond", day.diamonds);
        CM::RefreshPromo(true);
        EXPECT_EQ(Offer(), day.offer);
        EXPECT_EQ(Shelf("promo").Keys(), day.shelf);
        // A pack that is on the shelf but not on offer loses its discount.
        for (const auto& [id, pack] : Shelf("promo").Members()) {
            EXPECT_EQ(pack.ContainsKey("discount"), Contains(day.offer, id));
        }
        PassHours(24);
    }
}

TEST_F(Offers, AnOfferLastsADayAndABoughtStarterPackIsNotOfferedAgain) {
    CM::RefreshPromo(false, "starter_a");
    // Day 0 would offer starter_a alone, so buying it leaves no offer, and only starter_b stays on
    // the shelf.
    EXPECT_EQ(Shelf("promo").Keys(), Ids{"starter_b"});
    save.Set("promoSeen", true);
    PassHours(23);
    CM::RefreshPromo(true);
    EXPECT_EQ(Offer(), Ids{});
    EXPECT_TRUE(save["promoSeen"].ToBool());
    // 23 + 25 hours reach day 2, when both packs are due. The bought one stays out, and the new
    // offer clears promoSeen.
    PassHours(25);
    CM::RefreshPromo(true);
    EXPECT_EQ(Offer(), Ids{"starter_b"});
    EXPECT_FALSE(save["promoSeen"].ToBool());
    PassHours(24);
    CM::RefreshPromo(true);
    // On the third day the starter packs are over, so the exclusion is dropped.
    EXPECT_FALSE(save["promo"].ContainsKey("exclude"));
}

TEST_F(Offers, AClockSetBeforeTheFirstLaunchCountsAsTheFirstDay) {
    PassHours(-72);
    CM::RefreshPromo(true);
    EXPECT_EQ(Offer(), Ids{"starter_a"});
}

TEST_F(Offers, TheLimitedShopIsSortedByVipDiscountedAndLastsADay) {
    EXPECT_TRUE(CM::CheckRefreshLimitedShop());
    const Json shelf = Shelf("limited");
    // The order follows lsVIP, with a missing one first: plain has none, fair 1, rare 3.
    EXPECT_EQ(shelf.Keys(), (Ids{"plain", "fair", "rare"}));
    // 99 less a quarter is 74.25 and is sold at 75. The shelf holds its own copy, so the price in
    // the merged config stays at 99.
    EXPECT_EQ(shelf["rare"]["price"].ToInt(), 75);
    EXPECT_EQ(shelf["rare"]["discount"].ToInt(), 25);
    EXPECT_EQ(CM::mergedInventoryConfig["rare"]["price"].ToInt(), 99);
    EXPECT_FALSE(shelf["plain"].ContainsKey("VIP"));
    // All three items have lsGlory, but exactly two get a glory price. The test leaves open which
    // two.
    EXPECT_EQ(std::ranges::count_if(shelf.Values(), [](const Json& item) { return item.ContainsKey("priceGlory"); }),
              2);
    PassHours(23);
    EXPECT_FALSE(CM::CheckRefreshLimitedShop());
    PassHours(1);
    EXPECT_TRUE(CM::CheckRefreshLimitedShop());
}

TEST_F(Offers, DoubleDiamondsStartAfterTheTutorialAndReturnOnSchedule) {
    // Plays the event part of a game start; the fix-up runs before the check.
    const auto goesAfterABoot = [] {
        CM::FixEvent_ftx2();
        CM::CheckGameEvents();
        return CM::IsGameEventGoing(GameEvent::ftx2);
    };
    EXPECT_FALSE(goesAfterABoot());
    save.Set("doneTutorialGUI", true);
    // One day of duration and six of pause make a period of seven, so the event runs on days 0 and
    // 7.
    for (int day = 0; day <= 8; ++day, PassHours(24)) EXPECT_EQ(goesAfterABoot(), day == 0 || day == 7) << day;

    // Without a next time the event starts again at once, while a start still an hour ahead keeps
    // it off.
    save["events"]["ftx2"].Remove("next");
    EXPECT_TRUE(goesAfterABoot());
    save["events"]["ftx2"].Set("start", Clock::UtcNow().AddHours(1).Ticks());
    EXPECT_FALSE(goesAfterABoot());
}

TEST_F(Offers, APurchaseIsCountedUnderItsProductIdWhenItHasOne) {
    CM::RecordIAP("sku", std::nullopt, IAPLocation::StoreGem);
    CM::RecordIAP("sku", "product", IAPLocation::StoreGem);
    CM::RecordIAP("sku", "product", IAPLocation::StoreGem);
    EXPECT_EQ(save["IAP"], Yaml("packs: {sku: 1, product: 2}"));
}

TEST_F(Offers, AdvertPacingCyclesAndTakesAPostponedSaleFirst) {
    std::string letters;
    // The queue holds nine letters, iioiioipo, and refills when empty, so the tenth draw opens a
    // new round.
    for (int i = 0; i < 10; ++i) letters += CM::GetCurrentPopUpSaleIndex();
    // A letter put in front is taken next, and the round then goes on where it stopped.
    CM::curPopUpSaleQueue.insert(0, "p");
    for (int i = 0; i < 3; ++i) letters += CM::GetCurrentPopUpSaleIndex();
    EXPECT_EQ(letters, "iioiioipoipio");
}

TEST_F(Offers, TheVeryFirstVideoStartsItsCooldown) {
    EXPECT_TRUE(CM::ClaimVideoReward(VideoReward::Revive));
    Clock::Advance(TimeSpan::FromSeconds(65));
    EXPECT_FALSE(CM::ClaimVideoReward(VideoReward::Revive));
    // 5 minutes less 65 seconds.
    EXPECT_EQ(CM::GetVideoRewardCooldown(VideoReward::Revive), "03:55");
    // Stage 7 has no entry of its own, so the highest one not above it, 5, applies.
    save.Set("videoGiftStage", 7);
    EXPECT_EQ(CM::GetVideoReward(), Yaml("gold: 5"));
}

TEST_F(Offers, AClockSetBackMakesNoVideoWaitLongerThanItsCooldown) {
    EXPECT_TRUE(CM::ClaimVideoReward(VideoReward::Revive));
    Clock::Advance(TimeSpan::FromDays(-1));
    // The last claim now lies a day ahead, yet the wait is cut to the five-minute cooldown and not
    // the whole day.
    EXPECT_FALSE(CM::ClaimVideoReward(VideoReward::Revive));
    Clock::Advance(TimeSpan::FromMinutes(5));
    EXPECT_TRUE(CM::ClaimVideoReward(VideoReward::Revive));
    // Back on the later day, the cooldown started by that claim has long run out.
    Clock::Advance(TimeSpan::FromDays(1));
    EXPECT_TRUE(CM::ClaimVideoReward(VideoReward::Revive));
}

}  // namespace
