/*
 * Draws a prize from the selected cube and later pays for the cube and books that prize.
 * GetIndexReward rebuilds the shared prize list and returns a position in it; SaveDataReward takes
 * that position, so no other draw and no change of selection may come between the two. Booking
 * completes the reward row according to the prize's type, and the popup and the summary work from
 * that row.
 */
#include <array>

#include "data/ConfigManager.h"
#include "data/helpers/JsonHelpers.h"
#include "engine/Engine.h"
#include "menus/GUIManager2.h"
#include "menus/TopBar.h"
#include "progression/cubes/FormCube.h"

namespace {

using Prize = CubeComponentInfo;

/// Until the player has this many heroes, the platinum cube never repeats one.
constexpr int kHeroesBeforeRepeats = 3;
/// By level: the share of the next level's experience that a hero gets for being won again.
constexpr std::array kDuplicateShares{0.30f, 0.25f, 0.20f, 0.15f, 0.15f};
constexpr int kRepForMaxedHero = 5000;

std::string DisplayName(const Prize& prize) {
    // Potions are named in the merged inventory table, other items under their type in
    // CONFIG_Equips, so potions are handled first.
    if (prize.type == Prize::kPotion) return ConfigManager::mergedInventoryConfig[prize.key]["name"].ToString();
    if (prize.IsItem()) return ConfigManager::CONFIG_Equips[prize.type][prize.key]["name"].ToString();
    if (prize.type == Prize::kPack) return "x" + ConfigManager::CONFIG_GachaComponent[prize.key]["amount"].ToString();
    if (prize.type == Prize::kHero) return ConfigManager::GetHeroName(prize.key);
    Log::Problem("Error: FormCubeSpin thành phần mới?" + prize.type);
    return "";
}

/// How many rolls win the prize.
int Share(const std::string& cubeId, const Prize& prize) {
    // In the tutorial cube the hero in the first team slot gets no rolls, so it cannot be drawn.
    if (cubeId == FormCube::kTutorialCube)
        return prize.key == ConfigManager::DATA_GAMESAVE["teamHeroes"][0].ToString() ? 0 : prize.weight;
    const std::vector<std::string>& heroes = GUIManager2::listHerosRareUp;
    const bool isOwnedHero = Contains(heroes, prize.key) && ConfigManager::IsHeroUnlocked(prize.key);
    if (cubeId != "gacha_platinum" || !isOwnedHero) return prize.weight;
    // Only unlocked heroes from listHerosRareUp are counted. With fewer than three of them, an
    // owned one gets no rolls; from three on, its weight is scaled, so a rate of 0.5 turns 30 into
    // 15.
    if (CountIf(heroes, ConfigManager::IsHeroUnlocked) < kHeroesBeforeRepeats) return 0;
    return RoundToInt(ConfigManager::CONFIG_Game["heroDupRate"].ToFloat() * static_cast<float>(prize.weight));
}

// A negative amount is a payment. The top bar is refreshed at once, so it shows the new balance.
void ChangeBalance(CurrencyType currency, int amount, ItemSource source) {
    ConfigManager::AddCurrency(currency, static_cast<float>(amount), true, source);
    TopBar::instance()->RefreshResource();
}

void BookPack(const Json& pack, const Json& reward) {
    ChangeBalance(ParseEnum<CurrencyType>(pack["type"].ToString()), pack["amount"].ToInt(), ItemSource::Cube);
    // The row is const here, yet Set still changes the contents that SaveDataReward returns.
    reward.Set("amountMoney", pack["amount"].ToInt());
}

void BookRepInstead(const Json& reward) {
    ChangeBalance(CurrencyType::rep, kRepForMaxedHero, ItemSource::CubeHeroMax);
    // The row is rewritten as a currency pack, so that it is shown and tallied as rep and not as a
    // hero.
    reward.Set("icon", "rep");
    reward.Set("type", Prize::kPack);
    reward.Set("value", Format("x{}", kRepForMaxedHero));
    reward.Set("amountMoney", kRepForMaxedHero);
}

void BookHero(Prize& prize, const Json& reward) {
    // True means that the hero was newly unlocked and nothing more is due; what follows handles a
    // repeat.
    if (ConfigManager::UnlockHero(prize.key)) return;
    const Json hero = ConfigManager::GetHeroData(prize.key);
    const Json expLevels = ConfigManager::CONFIG_Game["expLevels"];
    const int level = hero["level"].ToInt();
    // Experience is added below without raising the level, so a hero under the top level may
    // already hold enough for it. Both cases pay rep.
    if (level >= ConfigManager::maxHeroLevel ||
        hero["exp"].ToFloat() >= expLevels[ConfigManager::maxHeroLevel].ToFloat())
        return BookRepInstead(reward);
    // At level 2, with 1000 experience listed for level 3, the share of 0.20 gives 200. The shares
    // need an entry for each level below maxHeroLevel.
    prize.expDuplicated = RoundToInt(expLevels[level + 1].ToFloat() * At(kDuplicateShares, level));
    AddOrSetFloat(hero, "exp", static_cast<float>(prize.expDuplicated));
    // Tally sums expDuplicated, which is zero in other rows, while duplicated is present only for
    // a repeat.
    reward.Set("expDuplicated", prize.expDuplicated);
    reward.Set("duplicated", prize.expDuplicated);
}

void Book(Prize& prize, const Json& reward) {
    if (prize.type == Prize::kPack) return BookPack(ConfigManager::CONFIG_GachaComponent[prize.key], reward);
    if (prize.type == Prize::kHero) return BookHero(prize, reward);
    if (prize.type == Prize::kPotion)
        return ConfigManager::AddItemToInventory(prize.key, 1, "", true, ItemSource::Cube);
    if (!prize.IsItem()) return Log::Problem("Error: FormCube thành phần mới?" + prize.type);
    reward.Set("amountMoney", 1);
    ConfigManager::AddItemToInventory(prize.key, 1, "", true, ItemSource::UseExpFrag);
}

}  // namespace

std::vector<CubeComponentInfo> FormCube::PrizesOf(const Json& cube) {
    std::vector<Prize> prizes;
    // The table nests weights by type and then by key. This order fixes the positions that a draw
    // returns.
    for (const auto& [type, weights] : cube["component"].Members()) {
        for (const auto& [key, weight] : weights.Members())
            prizes.push_back({.key = key, .type = type, .nameDisplay = "", .weight = weight.ToInt()});
    }
    return prizes;
}

int FormCube::GetIndexReward() const {
    cubeComponentInfoList = PrizesOf(SelectedCube());
    int total = 0;
    // Each prize gets a run of numbers as long as its share: shares 5, 0 and 3 give 1 to 5, an
    // empty range, and 6 to 8. A roll of 6 passes over the empty range and wins the third prize.
    for (Prize& prize : cubeComponentInfoList) {
        prize.nameDisplay = DisplayName(prize);
        prize.startWeight = total + 1;
        total += Share(SelectedId(), prize);
        prize.endWeight = total;
    }
    const int roll = Random::Game().Int(1, total + 1);
    for (int i = 0; i < Count(cubeComponentInfoList); ++i) {
        if (roll <= At(cubeComponentInfoList, i).endWeight) return i;
    }
    // Reached when no range holds the roll, as when every share is zero.
    return 0;
}

Json FormCube::SaveDataReward(int indexReward) const {
    Prize& prize = At(cubeComponentInfoList, indexReward);
    // Clears the experience of an earlier booking of the same entry.
    prize.expDuplicated = 0;
    const Json reward = Json::Object({{"icon", prize.key},
                                      {"value", prize.nameDisplay},
                                      {"type", prize.type},
                                      {"expDuplicated", 0},
                                      {"amountMoney", 0}});
    const auto trade = [&] {
        PayForCube();
        Book(prize, reward);
    };
    // The same test as in PayForCube, so the wrapped branch is the one that pays in currency.
    if (Owned(SelectedId()) > 0) {
        trade();
    } else {
        // Paying in a currency saves, and the price must not be stored without its prize.
        ConfigManager::SaveOnceAfter(trade);
    }
    return reward;
}

void FormCube::PayForCube() const {
    const Json cube = SelectedCube();
    // An owned cube is used up before any currency is spent, even if the balance would cover the
    // price.
    if (Owned(SelectedId()) > 0) {
        AddOrSetInt(ConfigManager::DATA_GAMESAVE["gacha"], SelectedId(), -1);
    } else if (cube.ContainsKey("currencyType")) {
        ChangeBalance(ParseEnum<CurrencyType>(cube["currencyType"].ToString()), -cube["price"].ToInt(),
                      ItemSource::Cube);
    } else {
        Log::Problem("FormCubeSpin: Lỗi số lượng Cube");
    }
}
