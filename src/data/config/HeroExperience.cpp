/*
 * Handles hero experience, levels and the items that grant experience. Experience and level are
 * separate fields of the hero's record: AddExp and ShareExp move the first and RankUp the second,
 * so the level computed by GetHeroLevelByExp can differ from the saved one. UseHeroExpFrag checks,
 * charges and then credits through AddExp, while GetExpFragDropId builds a table of odds and draws
 * one item from it. Only UseHeroExpFrag calls SaveGame itself, and only when asked to.
 */
#include "data/AnalyticManager.h"
#include "data/ConfigManager.h"
#include "data/ExtensionMethods.h"
#include "data/Utils.h"
#include "engine/Engine.h"
#include "menus/GUIManager2.h"
#include "menus/TopBar.h"

namespace {

struct FragOdds {
    std::string itemId;
    float weight;
};

/// The neutral items, commonest first, then the enemy's class items, each as likely as one of the rarer neutral ones.
std::vector<FragOdds> BaseFragOdds(HeroClass enemyClass, int enemyPR) {
    constexpr int kNeutral = ConfigManager::expFragNeutralCount;
    constexpr int kOfClass = ConfigManager::expFragClassCount;
    std::vector<FragOdds> odds(kNeutral);
    float weight = ConfigManager::expFragBaseWeight;
    // Goes from the highest tier down, so the weight grows towards tier 1. The step is divided by
    // the enemy's rating, held at 1 or more to keep the division valid, so a strong enemy gives
    // more even odds. If the base were 10, the step 60 and the rating 20, three tiers would weigh
    // 10, 13 and 16 from tier 3 to tier 1.
    for (int tier = kNeutral; tier >= 1; --tier) {
        At(odds, tier - 1) = {Format("fragExp_{}", tier), weight};
        weight += ConfigManager::expFragBaseStep / static_cast<float>(std::max(enemyPR, 1));
    }
    const std::string className = ToUpperFirstLetter(ToLower(EnumName(enemyClass)));
    // The list grows with each push, so the index moves on by one each time. With 5 neutral and 3
    // class items it reads indexes 1, 2 and 3, the weights of neutral tiers 2 to 4. There must be
    // more neutral items than class items.
    for (int tier = 1; tier <= kOfClass; ++tier) {
        odds.push_back({Format("fragExp_{}{}", className, tier), At(odds, Count(odds) - kOfClass - 1).weight});
    }
    return odds;
}

}  // namespace

int ConfigManager::GetHeroLevel(const std::string& heroId) { return GetHeroData(heroId)["level"].ToInt(); }

float ConfigManager::GetHeroLevelByExp(const std::string& heroId) {
    return GetHeroLevelByExp(GetHeroData(heroId)["exp"].ToFloat());
}

// The whole part is the index of the highest threshold reached and the fraction is the way to the
// next one. With thresholds 0, 100 and 300, 150 experience gives 1 + 50 / 200 = 1.25. The last
// level has no fraction, and experience below the first threshold gives 0. Thresholds must ascend.
float ConfigManager::GetHeroLevelByExp(float heroExp) {
    const std::vector<float> thresholds = ToArrayFloat(CONFIG_Game["expLevels"]);
    for (int level = Count(thresholds) - 1; level >= 0; --level) {
        const float floor = At(thresholds, level);
        if (heroExp < floor) continue;
        const float progress =
            HasIndex(thresholds, level + 1) ? (heroExp - floor) / (At(thresholds, level + 1) - floor) : 0;
        return static_cast<float>(level) + progress;
    }
    return 0;
}

// Keeps the total between 0 and the last threshold, so experience beyond the top level is dropped.
void ConfigManager::AddExp(const std::string& heroId, float addedAmount) {
    const Json hero = GetHeroData(heroId);
    const Json thresholds = CONFIG_Game["expLevels"];
    hero.Set("exp", Clamp(hero["exp"].ToFloat() + addedAmount, 0, thresholds[thresholds.Count() - 1].ToFloat()));
}

// Gives each team member except the owner a part of the amount. The owner gets nothing here and
// must be credited separately; outside the galaxy nobody gains.
void ConfigManager::ShareExp(float amount, const std::string& ownerId, bool isGalaxy) {
    if (!isGalaxy) return;
    for (const std::string& slot : ToArrayString(DATA_GAMESAVE["teamHeroes"])) {
        if (IsHeroSlot(slot) && slot != ownerId) AddOrSetFloat(GetHeroData(slot), "exp", expForTeamMembers * amount);
    }
}

// Raises the level without looking at experience or price, so the caller must have checked and
// charged before.
void ConfigManager::RankUp(const std::string& heroId, const std::string& byResource) {
    const int level = AddOrSetInt(GetHeroData(heroId), "level", 1);
    UpdateAchievement(Achievement::achievementLevelUp);
    UpdateAchievement(Achievement::achievementLevelUpExpert);
    AnalyticManager::ReportEventParam("Hero_Upgrade_Level",
                                      {"HeroID", heroId, "HeroLevel", ToText(level), "ByResource", byResource});
    AddAccountExp(AccountExpType::rankUpHero, level, false);
    ReportAccountPower();
}

bool ConfigManager::UseHeroExpFrag(const std::string& heroId, const std::string& fragId, int amount, bool save) {
    const Json item = mergedInventoryConfig[fragId];
    // Multiplied in 64 bits, as a large stack can cost more than an int holds: 50,000 times
    // 100,000 is 5,000,000,000.
    const int64_t cost = item["useCost"].ToLong() * amount;
    // Every test comes before the first change, so a refused call leaves gold, items and
    // experience as they were.
    if (amount < 0 || GetCurrency(CurrencyType::gold) < cost || GetInventoryItemQuantity(fragId) < amount) return false;

    AddCurrency(CurrencyType::gold, static_cast<float>(-cost), false, ItemSource::UseExpFrag);
    AddItemToInventory(fragId, -amount, GetCategoryId(fragId), false, ItemSource::UseExpFrag);
    // The item's class is upper-cased to match the enum name. An item without a class grants the
    // plain amount.
    const bool suitsClass = ToUpper(item.Get("class", "").ToString()) == GetHeroClassName(heroId);
    AddExp(heroId, item[suitsClass ? "addExpClass" : "addExp"].ToFloat() * static_cast<float>(amount));
    if (GUIManager2::instance()) TopBar::instance()->RefreshResource();
    AnalyticManager::ReportEventParam("UseHeroExpFrag", {"FragID", fragId, "HeroID", heroId, "Amount", ToText(amount)});
    if (save) SaveGame();
    return true;
}

std::string ConfigManager::GetExpFragDropId(HeroClass enemyClass, int enemyPR, int myPR, int systemIndex) {
    // A stronger enemy raises every weight alike, which flattens the odds towards the rare items.
    const float gap = CalcPRD(expFragDifRate, static_cast<float>(enemyPR), static_cast<float>(myPR), false);
    const float lift = Round(CalcPRDVal(expFragBaseWeightDif, gap));

    const std::vector<FragOdds> odds = BaseFragOdds(enemyClass, enemyPR);
    std::vector<float> weights;
    for (const auto& [itemId, weight] : odds) {
        // An item that names no start system falls back to the current one and so passes the test.
        const bool dropsHere =
            CONFIG_Equips["fragExp"][itemId].Get("dropStartSystem", systemIndex).ToInt() <= systemIndex;
        // A barred item keeps its place with weight 0, because the drawn index is used on the odds
        // list below.
        weights.push_back(dropsHere ? weight + lift : 0);
    }
    const int drawn = Utils::RollChance(weights);
    // A negative draw means that nothing drops, which the caller sees as an empty id.
    return drawn < 0 ? "" : At(odds, drawn).itemId;
}
