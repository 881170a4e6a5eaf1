/*
 * Raises the player's VIP level as bought diamonds reach the costs in the VIP table, and grants
 * and shows each level's reward. RefreshVIP climbs one level per call, and the pop-up receives it
 * as a callback so that the climb can go on.
 */
#include "arena/UserStats.h"
#include "arena/popups/PopUpCongratulationArenaEnd.h"
#include "data/AnalyticManager.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"

namespace {

constexpr int kLevelUpTitle = 1;
constexpr int kFirstLevelTitle = 2;

struct Badge {
    std::string name;
    std::string image;
};

Badge BadgeOf(int level) {
    // Levels count from 1 and table entries from 0; level 0 has an empty badge.
    if (level <= 0) return {};
    return {Format("会员 {}", level), ConfigManager::CONFIG_VIP.GetKeyByIndex(level - 1)};
}

void Celebrate(int level, int oldLevel, const Json& reward) {
    const Json rows = Json::Array();
    for (const auto& [itemId, amount] : reward.Members())
        rows.Add(Json::Object({{"icon", itemId}, {"value", "x" + amount.ToString()}}));
    const Badge from = BadgeOf(oldLevel), to = BadgeOf(level);
    const int title = oldLevel == 0 ? kFirstLevelTitle : kLevelUpTitle;
    if (const auto popUp = PopUpCongratulationArenaEnd::instance())
        popUp->Show(rows, from.name, from.image, to.name, to.image, 0, title, ConfigManager::RefreshVIP, false);
}

}  // namespace

int ConfigManager::myVIPLevel() { return UserStats::GetFromMyStats(UserStatType::vipLevel); }

std::vector<int> ConfigManager::vipCost() {
    std::vector<int> costs;
    for (const Json& level : CONFIG_VIP.Values()) costs.push_back(level["cost"].ToInt());
    return costs;
}

void ConfigManager::RefreshVIP() {
    const std::vector<int> costs = vipCost();
    const int bought = DATA_GAMESAVE["boughtDiamonds"].ToInt();
    // Searches down from the top: with costs of 100, 500 and 1000, 600 bought diamonds reach level
    // 2.
    int reached = Count(costs);
    while (reached > 0 && At(costs, reached - 1) > bought) --reached;
    if (myVIPLevel() < reached) SetVIP(myVIPLevel() + 1, -1);
}

void ConfigManager::SetVIP(int level, int oldLevel) {
    // A negative oldLevel means the current one, which must be read before the new level is
    // stored.
    if (oldLevel < 0) oldLevel = myVIPLevel();
    const Json reward = CONFIG_VIP[level - 1]["reward"];
    AnalyticManager::ReportEventParam("VIP_Get", {"VIPLevel", ToText(level)});
    UserStats::SaveToMyStats(UserStatType::vipLevel, level, true);
    myVIPBenefit = VIPBenefit(level);
    AddItemsToInventory(reward, ItemSource::VIPLevelUp);
    Celebrate(level, oldLevel, reward);
}
