/*
 * Checks how currencies, gacha cubes, items and boosters are added, spent, stored and counted for
 * daily quests. Each test starts from the fixture's save, changes it through ConfigManager and
 * then reads the live values or StoredSave().
 */
#include "support/SmallGame.h"

namespace {

using CM = ConfigManager;

// The quests watch one spent currency, one used item and one gained currency. Their target of 1000
// lies far above the amounts the tests count.
class Inventory : public testing::Test {
protected:
    void SetUp() override {
        LoadSmallGame("Equips: {consumable: {heal_1: {storeCategory: potions}, unlisted: {}}}", R"(
gold: 100
diamond: 30
gacha: {gacha_green: 1}
dailyQuests:
  spend: {isClaimed: false, progress: 0, timesDone: 0, vars: {useId: diamond, times: 1000}}
  drink: {isClaimed: false, progress: 0, timesDone: 0, vars: {useId: heal_1, times: 1000}}
  earn: {isClaimed: false, progress: 0, timesDone: 0, vars: {gainId: gold, times: 1000}})");
    }

    static int Counted(const char* questId) { return CM::dailyQuestsData[questId]["timesDone"].ToInt(); }
};

TEST_F(Inventory, GoldRoundsHalvesToEvenAndItsLifetimeCounterTruncates) {
    // 12.5 becomes 12 and 13.5 becomes 14, so the balance is 126 and the quest counts 26.
    // GoldGained cuts both down, 12 + 13 = 25. The false argument skips saving, so nothing is
    // stored.
    CM::AddCurrency(CurrencyType::gold, 12.5f, false, ItemSource::NONE);
    CM::AddCurrency(CurrencyType::gold, 13.5f, false, ItemSource::NONE);
    EXPECT_EQ(CM::GetCurrency(CurrencyType::gold), 126);
    EXPECT_EQ(Counted("earn"), 26);
    EXPECT_EQ(CM::GoldGained(), 25);
    EXPECT_TRUE(StoredSave().IsNull());
}

TEST_F(Inventory, OverspendingStopsAtZeroButQuestsCountItAll) {
    CM::AddCurrency(CurrencyType::diamond, -50, true, ItemSource::NONE);
    CM::AddItemToInventory("heal_1", -1, "", true, ItemSource::NONE);
    CM::AddItemToInventory("gacha_green", -3, "", true, ItemSource::NONE);
    // The balance stops at 0 although 50 was asked of 30, while the quest counts the full 50.
    // Gacha counts are plain sums, 1 - 3 = -2.
    EXPECT_EQ(StoredSave()["diamond"].ToInt(), 0);
    EXPECT_EQ(StoredSave()["inventory"], Yaml("potions: {}"));
    EXPECT_EQ(StoredSave()["gacha"], Yaml("gacha_green: -2"));
    EXPECT_EQ(Counted("spend"), 50);
    EXPECT_EQ(Counted("drink"), 1);
}

TEST_F(Inventory, AHugeGainDoesNotWrapTheBalance) {
    // Each gain fits an int, but the sum of 4e9 does not and is held at the largest int.
    for (int i = 0; i < 2; ++i) CM::AddCurrency(CurrencyType::rep, 2e9f, false, ItemSource::NONE);
    EXPECT_EQ(CM::GetCurrency(CurrencyType::rep), INT32_MAX);
}

TEST_F(Inventory, ARewardListGoesToBalancesCubesAndCategories) {
    CM::AddItemsToInventory(Yaml("{heal_1: 2.5, gold: 3.5, gacha_green: 2}"), ItemSource::NONE);
    EXPECT_EQ(StoredSave()["gold"].ToInt(), 104);
    EXPECT_EQ(StoredSave()["gacha"], Yaml("gacha_green: 3"));
    // An item goes to the category named by its storeCategory and 2.5 is cut to 2; an item without
    // one throws.
    EXPECT_EQ(StoredSave()["inventory"], Yaml("potions: {heal_1: 2}"));
    EXPECT_EQ(CM::GetInventoryItemQuantity("heal_1"), 2);
    EXPECT_EQ(CM::GetInventoryItemQuantity("heal_1", "boosts"), 0);
    EXPECT_TRUE(CM::InventoryCategoryHasItems("potions"));
    EXPECT_THROW(CM::AddItemToInventory("unlisted", 1, "", false, ItemSource::NONE), Error);
}

TEST_F(Inventory, ABoosterIsActiveOnceUntilRemoved) {
    // The repeated dmg_1 is ignored and keeps its first place.
    for (const char* id : {"dmg_1", "tf_1", "dmg_1"}) CM::UseBooster(id);
    EXPECT_EQ(CM::GetActiveBoosters(), (std::vector<std::string>{"dmg_1", "tf_1"}));
    CM::RemoveBoosters();
    EXPECT_FALSE(CM::DATA_GAMESAVE.ContainsKey("activeBoosters"));
}

}  // namespace
