/*
 * Checks buying in the store, with gold through the quantity window and with real money through
 * Purchaser and the host. Tests on the fixture begin at the main menu with the veteran save; those
 * that need prices, storage or a ledger of purchases set up differently build their own game. A
 * paid purchase goes from a request to the host's answer, then to the grant in the save, and the
 * host stops owing it once that grant is stored. The later tests break this chain at different
 * points, with stores that settle late or refuse, and with a second start over the same folder.
 */
#include "arena/FirebaseMP.h"
#include "data/ConfigManager.h"
#include "data/helpers/JsonHelpers.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/TemporaryFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "host/PurchaseLedger.h"
#include "menus/GUIManager2.h"
#include "menus/popups/PopUpCongratulation.h"
#include "store/PopUpBuy.h"
#include "store/PopUpStarterPack.h"
#include "store/PopUpStore.h"
#include "store/Purchaser.h"
#include "store/StoreShelf.h"
#include "support/DrivenGame.h"
#include "support/Frames.h"
#include "support/SmallGame.h"
#include "support/TableEdit.h"

namespace {

class Store : public testing::Test {
protected:
    void SetUp() override { game.Run("until scene MainGUI\n wait 1"); }

    static Json Save() { return ConfigManager::DATA_GAMESAVE; }
    static void StartSuperSale(const char* itemId, float rate) {
        const int64_t end = Clock::UtcNow().AddDays(1).Ticks();
        Save()["events"].Set("server_sale_super",
                             Json::Object({{"itemId", itemId}, {"xRate", rate}, {"end", end}, {"next", 0}}));
    }
    static int DiamondsFrom(const char* sku, int buyAmount) {
        // The amount is set in the table first, so the expected counts do not depend on the
        // tables' own numbers. The result is the growth of the counter, whatever the save held
        // before.
        EditTables([&] { ConfigManager::mergedInventoryConfig[sku].Set("buyAmount", buyAmount); });
        const int before = Save().Get("boughtDiamonds", 0).ToInt();
        Purchaser::OnIapDone(sku);
        return Save()["boughtDiamonds"].ToInt() - before;
    }

    static std::string Quantity() { return PopUpBuy::instance()->Object()->GetInChildren<InputField>()->GetText(); }

    DrivenGame game{{.save = kVeteranSave}};
};

}  // namespace

TEST_F(Store, WhateverIsTypedTheGoodsMatchThePayment) {
    // Text that is no number, zero or a negative counts as 1, and 250 is cut to 100. The gold is
    // set to the exact price of that count: for 250 typed it is 700, which must buy 5 * 100
    // potions and leave 0.
    const std::pair<const char*, int> cases[] = {{"3", 3}, {"", 1}, {"0", 1}, {"-4", 1}, {"many", 1}, {"250", 100}};
    for (const auto& [typed, count] : cases) {
        Save().Set("gold", 7 * count);
        const int owned = ConfigManager::GetInventoryItemQuantity("heal_1");
        PopUpBuy::instance()->Show(Json::Object({{"id", "heal_1"}, {"value", "7"}, {"quantity", 5}}), false);
        PopUpBuy::instance()->Object()->GetInChildren<InputField>()->SetText(typed);
        PopUpBuy::instance()->OnClickBuy();
        PopUpBuy::instance()->OnClickBuy();
        EXPECT_EQ(Save()["gold"].ToInt(), 0) << typed;
        EXPECT_EQ(ConfigManager::GetInventoryItemQuantity("heal_1"), owned + 5 * count) << typed;
    }
}

// Typed as a player would: too many is cut to the most at once, a click selects that, and the count typed over it is
// the count paid for.
TEST_F(Store, ARetypedQuantityIsTheOneShownAndPaidFor) {
    // The gold covers the most at once, 100 * 60 = 6000, so a wrong count would really be paid for
    // and show up; 2 * 60 leaves 6300. Without a quantity in the offer, one unit bought is one
    // potion.
    constexpr int kPrice = 60, kGold = 6420;
    Save().Set("gold", kGold);
    const int owned = ConfigManager::GetInventoryItemQuantity("heal_1");
    PopUpBuy::instance()->Show(Json::Object({{"id", "heal_1"}, {"value", kPrice}}), false);
    game.Run("wait 0.5\n tap Field_Quantity\n type 99999");
    EXPECT_EQ(Quantity(), "100");
    game.Run("tap Field_Quantity\n type 2");
    EXPECT_EQ(Quantity(), "2");
    game.Run("tap Button_Pay");
    EXPECT_EQ(Save()["gold"].ToInt(), kGold - 2 * kPrice);
    EXPECT_EQ(ConfigManager::GetInventoryItemQuantity("heal_1"), owned + 2);
}

TEST_F(Store, APriceBeyondAnIntIsRefusedNotWrapped) {
    Save().Set("gold", 1000);
    // Four times 2^30 is 2^32, which wraps to 0 in 32 bits and would make the potions free. The
    // refused purchase leaves the window open and the gold untouched.
    PopUpBuy::instance()->Show(Json::Object({{"id", "heal_1"}, {"value", 1 << 30}}), false);
    PopUpBuy::instance()->SetQuantity(4);
    PopUpBuy::instance()->OnClickBuy();
    EXPECT_TRUE(PopUpBuy::instance()->isOpened);
    EXPECT_EQ(Save()["gold"].ToInt(), 1000);
}

TEST_F(Store, OnlyAFirstPurchaseIsDoubledAndTheSuperSaleComesFirst) {
    ConfigManager::StartGameEvent(GameEvent::ftx2, false, 1);
    StartSuperSale("diamond2", 1.5f);
    // 100 * 1.5 = 150: the super sale applies in place of the doubling, not on top of it. diamond3
    // is not on sale, so its first 300 become 600 and its second stay 300.
    EXPECT_EQ(DiamondsFrom("diamond2", 100), 150);
    EXPECT_EQ(DiamondsFrom("diamond3", 300), 600);
    EXPECT_EQ(DiamondsFrom("diamond3", 300), 300);
}

TEST_F(Store, AnAnswerGrantsOnlyTheOneRequestThatWasSentAndOnlyOnce) {
    Purchaser& purchaser = *Purchaser::instance();
    purchaser.BuyProductID("ud1_starter_099.100");
    EXPECT_TRUE(game.GetHost().record.rewardKeys.empty());

    EditTables([] { ConfigManager::mergedInventoryConfig["diamond4"].Set("buyAmount", 400); });
    const int diamonds = Save()["diamond"].ToInt();
    const int bought = Save().Get("boughtDiamonds", 0).ToInt();
    purchaser.BuyProductID("diamond4");
    purchaser.BuyProductID("diamond1");
    // The host is asked under its own keys, such as diamond_4 for diamond4. Both requests are
    // recorded, but a single answer follows, and it grants only the first.
    EXPECT_EQ(game.GetHost().record.rewardKeys, (std::vector<std::string>{"diamond_4", "diamond_1"}));
    game.GetHost().AnswerRequest(true);
    RunFrames(3);
    EXPECT_EQ(game.GetHost().OwedPurchases(), std::vector<OwedPurchase>{});
    // The host hands the same purchase over again, as it does after a kill before it heard back.
    const OwedPurchase again{Save()["IAP"]["delivered"][0].ToString(), "diamond_4"};
    Purchaser::Reward(again);
    Purchaser::Deliver(again, true);
    EXPECT_EQ(Save()["IAP"]["packs"]["diamond4"].ToInt(), 1);
    EXPECT_FALSE(Save()["IAP"]["packs"].ContainsKey("diamond1"));
    // The first purchase of a pack counts twice while the first week's offer runs.
    EXPECT_EQ(Save()["diamond"].ToInt(), diamonds + 800);
    EXPECT_EQ(Save()["boughtDiamonds"].ToInt(), bought + 800);
    EXPECT_FALSE(ConfigManager::isAdsEnabled);
}

TEST(Purchases, TheHostsPricesReachTheShelvesOnceTheTablesAreLoaded) {
    // The prices have to be in place before the run reaches the menu, which the fixture's SetUp
    // would already have done.
    DrivenGame game{{.save = kVeteranSave}};
    game.GetHost().prices = {{"diamond1", "¥6.00"}, {"ud1_starter_099", "¥6.00"}, {"ud1_starter_099.100", "¥30.00"}};
    game.Run("until scene MainGUI\n wait 0.1");
    const Json items = ConfigManager::mergedInventoryConfig;
    EXPECT_EQ(items["diamond1"]["price"].ToString(), "¥6.00");
    EXPECT_EQ(items["ud1_starter_099"]["price"].ToString(), "¥6.00");
    // The price of the .100 product becomes the base product's full price, beside the price it
    // sells for.
    EXPECT_EQ(items["ud1_starter_099"]["fullPrice"].ToString(), "¥30.00");
    EXPECT_EQ(BuildShelfRows(StoreCategory::diamond)[0]["value"].ToString(), "¥6.00");

    const std::vector<IAPPackage>& packs = Purchaser::instance()->packList;
    ASSERT_EQ(packs.size(), 30u);
    EXPECT_EQ(packs[0].localizedPrice, "¥6.00");
    EXPECT_EQ(packs[1].localizedPrice, "");
    EXPECT_EQ(packs[18].productID, "ud1_starter_099.100");
    EXPECT_EQ(packs[18].localizedPrice, "¥30.00");
    EXPECT_EQ(packs[29].productID, "ud1_daily_money_999.100");
}

TEST_F(Store, TheSuperSaleReplacesTheRotatingShelvesAndEveryOffer) {
    StartSuperSale("diamond2", 1.5f);
    game.Run(
        "tap Store\n wait 1\n expect inactive Tab_promo\n expect inactive Tab_limited\n"
        "expect active Tab_diamond/BG/Icon_Exclamation");
    EXPECT_TRUE(BuildShelfRows(StoreCategory::diamond)[1].ContainsKey("superSale"));
    PopUpStarterPack::RefreshPool();
    PopUpStarterPack::TryShow(IAP_PopUp_Location::offerButton);
    EXPECT_EQ(PopUpStarterPack::idPack, "diamond2");
}

TEST_F(Store, BackFromTheDiamondsReturnsToTheShelfButHomeAlwaysLeaves) {
    // With no diamonds, a refresh asks whether to get some, and Yes leads to the diamond shelf.
    // Back from there returns to the limited shelf with its refresh button, while Home closes the
    // whole store.
    const std::string runShort =
        "tap Tab_limited\n tap Button_Refresh\n until tappable Button_Yes\n tap Button_Yes\n wait 0.5\n";
    game.Run("set save diamond 0\n tap Store\n wait 1\n" + runShort +
             "key Escape\n wait 0.5\n expect active Button_Refresh");
    game.Run(runShort + "tap Button_Home\n until inactive PopUpStore 1");
    EXPECT_TRUE(GUIManager2::instance()->popUpStack.empty());
}

TEST_F(Store, AShortageOfDiamondsLeadsToTheDiamondPacksOnlyOnYes) {
    // No is tried first because the store has to be still closed for it; after Yes it stays open.
    for (const auto& [answer, opens] : {std::pair{"Button_No", false}, {"Button_Yes", true}}) {
        PopUpStore::AskForDiamonds();
        game.Run(std::string("until tappable Button_Yes\n expect text PopUpYesNo 钻石不足\n tap ") + answer +
                 "\n wait 0.5");
        EXPECT_EQ(PopUpStore::instance()->isOpened, opens) << answer;
    }
    EXPECT_EQ(PopUpStore::instance()->selectedCategoryIndex(), static_cast<int>(StoreCategory::diamond));
}

TEST_F(Store, EachPromoRefreshOfADayCostsMoreUpToTheThird) {
    EditTables([&] { ConfigManager::CONFIG_Game["refreshCost"].Set("promo", 50); });
    EditTables([&] { ConfigManager::CONFIG_Game["refreshCostAdd"].Set("promo", 25); });
    Save().Set("dailyRefresh", FirebaseMP::Today().Ticks());
    Save().Set("firstLaunch", FirebaseMP::Today().AddDays(-30).Ticks());
    game.Run("tap Store\n wait 1");
    // The price is 50 plus 25 for each refresh already done, with at most two counted: 0 gives 50,
    // 1 gives 75 and 5 gives 100 rather than 175.
    for (const auto& [done, price] : {std::pair{0, 50}, {1, 75}, {5, 100}}) {
        Save()["refreshed"].Set("promo", done);
        // One diamond short, the tap on refresh brings up a question, and No spends nothing. With
        // the exact price, further down, the price text has another colour and the tap pays at
        // once.
        Save().Set("diamond", price - 1);
        // Leaving the shelf and coming back redraws it with the values just written to the save.
        game.Run("tap Tab_potions\n tap Tab_promo\n expect text Button_Refresh/Price " + ToText(price));
        const Color shortColour = World::Find("Button_Refresh/Price")->Get<Text>()->color;
        game.Run("tap Button_Refresh\n until tappable Button_No\n tap Button_No\n wait 0.5");
        EXPECT_EQ(Save()["diamond"].ToInt(), price - 1);

        Save().Set("diamond", price);
        game.Run("tap Tab_potions\n tap Tab_promo");
        EXPECT_NE(World::Find("Button_Refresh/Price")->Get<Text>()->color, shortColour);
        game.Run("tap Button_Refresh\n wait 0.1");
        EXPECT_EQ(Save()["diamond"].ToInt(), 0) << done;
        EXPECT_EQ(Save()["refreshed"]["promo"].ToInt(), done + 1);
    }
}

TEST_F(Store, TheCountdownShowsHoursAndMinutesButNoDays) {
    // One day, 2 hours and 5 minutes: the day is left out of the text. The extra 30 seconds keep
    // the minutes at 05 while the script waits.
    Save()["promo"].Set("nextRefresh", FirebaseMP::GetServerTime().AddSeconds(86400 + 2 * 3600 + 5 * 60 + 30).Ticks());
    game.Run("tap Store\n wait 1\n tap Tab_promo\n expect text Strip/TimeLeft 重置在  02h 05m");
}

TEST_F(Store, ARowForAHigherVipLevelWarnsAndSellsNothing) {
    // The row asks for level 3 and the player has 2, so the tap on Buy warns with the level needed
    // and the buying window stays closed.
    EditTables([] { ConfigManager::categorizedInventoryConfig["potions"]["heal_1"].Set("VIP", 3); });
    Save()["userStats"].Set("vipLevel", 2);
    game.Run(
        "tap Store\n wait 1\n tap Tab_potions\n tap Row_heal_1/Button_Buy\n until active PopUpWarning\n"
        "expect text PopUpWarning 需要会员 3");
    EXPECT_FALSE(PopUpBuy::instance()->isOpened);
}

TEST_F(Store, AnExpiredOfferCanNoLongerBeBought) {
    ConfigManager::StartGameEvent(GameEvent::ftx2, false, 1);
    // The clock jumps 25 hours while the shelf is open, so the row has to notice the end by itself
    // and lock its button.
    game.Run(
        "tap Store\n wait 1\n tap Tab_diamond\n wait 0.5\n clock +90000\n wait 1.5\n"
        "expect text Row_diamond1/Expiry/TimeLeft 已失效");
    EXPECT_FALSE(World::Find("Row_diamond1/Button_Buy")->Get<Button>()->interactable);
}

TEST_F(Store, AGrantFollowsTheBaseProductAndItsShelf) {
    Save().Set("firstLaunch", FirebaseMP::Today().Ticks());
    EditTables([] { ConfigManager::mergedInventoryConfig["ud1_starter_499"].Set("once", true); });
    // Both purchases of the .100 product count under the base id. The pack is marked `once`, and
    // two purchases still put it in the exclude list a single time.
    for (int purchase = 0; purchase < 2; ++purchase) Purchaser::OnIapDone("ud1_starter_499.100");
    EXPECT_EQ(Save()["IAP"]["packs"]["ud1_starter_499"].ToInt(), 2);
    EXPECT_FALSE(Save()["IAP"]["packs"].ContainsKey("ud1_starter_499.100"));
    EXPECT_EQ(ToArrayString(Save()["promo"]["exclude"]), std::vector<std::string>{"ud1_starter_499"});
    EXPECT_EQ(Purchaser::currentIAPLocation, IAPLocation::StarterSale);

    const int gold = Save()["gold"].ToInt();
    Purchaser::OnIapDone("gold_1");
    EXPECT_EQ(Save()["gold"].ToInt(), gold);
    EXPECT_EQ(Save()["IAP"]["packs"]["gold_1"].ToInt(), 1);
    EXPECT_FALSE(ConfigManager::isAdsEnabled);
}

TEST(Purchases, AGrantDuringAFightIsKeptThoughNothingShowsIt) {
    DrivenGame game{{.save = kVeteranSave}};
    game.Run("until scene MainGUI\n wait 1\n spar Goku GreenArrow Map0_2 0");
    // Without the menu's manager there is nothing to show the reward on, yet the 60 diamonds,
    // doubled as a first purchase, must reach the save as 120.
    ASSERT_FALSE(GUIManager2::instance());
    EditTables([] { ConfigManager::mergedInventoryConfig["diamond1"].Set("buyAmount", 60); });
    const int diamonds = StoredSave()["diamond"].ToInt();
    const int bought = StoredSave().Get("boughtDiamonds", 0).ToInt();
    Purchaser::OnIapDone("diamond1");
    EXPECT_EQ(StoredSave()["diamond"].ToInt(), diamonds + 120);
    EXPECT_EQ(StoredSave()["boughtDiamonds"].ToInt(), bought + 120);
    EXPECT_EQ(StoredSave()["IAP"]["packs"]["diamond1"].ToInt(), 1);
}

namespace {

/// Keeps what a flush hands over only once it is settled, as a disk does once its writer is done; a kill in between
/// loses it. It notes whether the player was already shown a reward by then.
class SettlingStore : public KeyValueStore {
public:
    explicit SettlingStore(const Entries& entries) : durable(entries) { Adopt(entries); }
    bool Settle() override {
        durable = handed_;
        const Ref<PopUpCongratulation> popUp = PopUpCongratulation::instance();
        // The pop-up may not exist yet, hence the null check. Each Settle overwrites the flag, so
        // it tells about the last one.
        wasRewardShown = popUp && popUp->isOpened;
        return true;
    }
    Entries durable;
    bool wasRewardShown = false;

protected:
    bool Persist(const Entries& entries) override {
        handed_ = entries;
        return true;
    }

private:
    Entries handed_;
};

Json DurableSave(const SettlingStore& store) {
    // The save is kept under the prefix plus GameSave; without such an entry the result is a null
    // Json, which the caller asserts against.
    const auto entry = store.durable.find(std::string(ConfigManager::betaPrefix) + "GameSave");
    return entry == store.durable.end() ? Json() : Json::Parse(std::get<std::string>(entry->second));
}

}  // namespace

// Real money was paid: a kill at any moment after the player sees the goods must not take them back.
TEST(Purchases, WhatWasPaidForIsStoredBeforeThePlayerIsShownIt) {
    // The veteran is past the lessons, so the launch event runs and doubles a first diamond pack: 100 are 200. The cube
    // pack holds 3 blue cubes.
    const struct {
        const char *tab, *sku, *owned;
        int gained;
    } purchases[] = {{"Tab_diamond", "diamond1", "diamond", 200},
                     {"Tab_promo", "ud1_daily_cube_099", "gacha.gacha_blue", 3}};
    for (const auto& [tab, sku, owned, gained] : purchases) {
        SCOPED_TRACE(sku);
        DrivenGame game{{.save = kVeteranSave}};
        game.Run(
            Format("until scene MainGUI\n wait 1\n tap Store\n until tappable {}\n tap {}\n wait 0.5\n"
                   "tap Row_{}/Button_Buy\n until tappable Button_Confirm",
                   tab, tab, sku));
        const Json before = Json::Parse(ConfigManager::GetStoreString("GameSave"));
        // The store is swapped right before the confirming tap and starts from what was flushed so
        // far, so what it gains comes from the purchase. `disk` refers into the installed store
        // and is read only until that is replaced at the end of the pass.
        auto store = std::make_unique<SettlingStore>(KeyValueStore::Current().Flushed());
        SettlingStore& disk = *store;
        KeyValueStore::Install(std::move(store));

        game.Run("tap Button_Confirm\n until active PopUpCongratulation");
        // Read as soon as the reward is up, this is the save that a kill at that moment would
        // leave.
        const Json stored = DurableSave(disk);
        ASSERT_FALSE(stored.IsNull());
        EXPECT_FALSE(disk.wasRewardShown);
        EXPECT_EQ(stored.Get("IAP").Get("packs").Get(sku, 0).ToInt(), 1);
        const auto amountAt = [&](const Json& save) {
            Json value = save;
            for (const std::string& key : Split(owned, '.')) value = value.Get(key, 0);
            return value.ToInt();
        };
        EXPECT_EQ(amountAt(stored) - amountAt(before), gained);
        KeyValueStore::Install(nullptr);
    }
}

// Paid for in a run that ended before its grant was stored, or before the host heard that it was: the next start grants
// what the save does not hold, once, shows it, and the host then owes nothing.
TEST(Purchases, WhatTheHostStillOwesIsGrantedOnceAtTheNextStart) {
    const TemporaryFolder folder;
    const PurchaseLedger ledger(folder.Path());
    // `lost` is paid for but absent from the save; `held` is counted there by the script below,
    // and its id is listed as delivered. Only the first may be granted.
    const OwedPurchase lost = ledger.Take("diamond_2").value();
    const OwedPurchase held = ledger.Take("ud1_daily_cube_099").value();
    {
        DrivenGame game{{.save = kVeteranSave, .dataDir = folder.Path()}};
        // The id "gone" belongs to no purchase in the ledger, so it has to drop out of the list.
        game.Run(
            Format("set save IAP {{\"packs\": {{\"ud1_daily_cube_099\": 1}}, \"delivered\": [\"{}\", \"gone\"]}}\n"
                   "until scene MainGUI\n until shown 补发",
                   held.id));
    }
    // The launch event of the veteran's first week doubles a pack's first purchase.
    const int bought = 2 * ConfigManager::mergedInventoryConfig["diamond2"]["buyAmount"].ToInt();
    EXPECT_EQ(ledger.Owed(), std::vector<OwedPurchase>{});

    // The first game has ended with its block. This one is given no save, so it reads what that
    // run left in the folder.
    DrivenGame next{{.dataDir = folder.Path()}};
    next.Run("until scene MainGUI\n wait 1");
    const Json save = ConfigManager::DATA_GAMESAVE;
    EXPECT_EQ(save["IAP"]["packs"], Yaml("{ud1_daily_cube_099: 1, diamond2: 1}"));
    EXPECT_EQ(save["boughtDiamonds"].ToInt(), bought);
    // The ids that the host no longer hands over are forgotten.
    EXPECT_EQ(save["IAP"]["delivered"], Json::Array());
}

namespace {

/// A disk that refuses every write, as a full one does.
class RefusingStore : public KeyValueStore {
public:
    explicit RefusingStore(const Entries& entries) { Adopt(entries); }
    bool Settle() override { return false; }

protected:
    bool Persist(const Entries&) override { return false; }
};

}  // namespace

TEST(Purchases, AGrantThatTheDiskRefusedStaysOwedForTheNextStart) {
    DrivenGame game{{.save = kVeteranSave}};
    game.Run(
        "until scene MainGUI\n wait 1\n tap Store\n until tappable Tab_diamond\n tap Tab_diamond\n wait 0.5\n"
        "tap Row_diamond1/Button_Buy\n until tappable Button_Confirm");
    KeyValueStore::Install(std::make_unique<RefusingStore>(KeyValueStore::Current().Flushed()));
    game.Run("tap Button_Confirm\n until active PopUpCongratulation");
    // The grant stays in memory and the player sees it, but the host keeps the purchase as owed
    // because the save never reached the disk.
    EXPECT_EQ(ConfigManager::DATA_GAMESAVE["IAP"]["packs"]["diamond1"].ToInt(), 1);
    EXPECT_EQ(game.GetHost().OwedPurchases()->size(), 1u);
    KeyValueStore::Install(nullptr);
}

TEST(Purchases, ADamagedListOfDeliveredPurchasesHoldsNoPurchaseBack) {
    const TemporaryFolder folder;
    const PurchaseLedger ledger(folder.Path());
    ledger.Take("diamond_1").value();
    DrivenGame game{{.save = kVeteranSave, .dataDir = folder.Path()}};
    // A number in place of the list counts as no ids at all, so the owed pack is granted as if
    // none had been delivered.
    game.Run("set save IAP {\"packs\": {}, \"delivered\": 5}\n until scene MainGUI\n until shown 补发");
    EXPECT_EQ(ConfigManager::DATA_GAMESAVE["IAP"]["packs"]["diamond1"].ToInt(), 1);
    EXPECT_EQ(ledger.Owed(), std::vector<OwedPurchase>{});
}
