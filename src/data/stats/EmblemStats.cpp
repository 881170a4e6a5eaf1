/*
 * Builds an emblem from its id and level, taking the rates from the equipment config and, for the
 * player, the id and level from the save.
 */
#include "data/stats/EmblemStats.h"

#include "data/ConfigManager.h"

EmblemStats::EmblemStats(std::string id, int level) : emblemId(std::move(id)), emblemLevel(level) { CalcRates(); }

std::optional<EmblemStats> EmblemStats::GetPlayerStats(const std::string& heroId) {
    const Json& save = ConfigManager::DATA_GAMESAVE;
    if (!save["bosses"].ContainsKey(heroId)) return std::nullopt;
    const std::string worn = save["bosses"][heroId]["emblem"].ToString();
    if (worn.empty()) return std::nullopt;
    return EmblemStats(worn, save["equipped"]["emblems"][worn].ToInt());
}

void EmblemStats::CalcRates() {
    const Json percentages = ConfigManager::CONFIG_Equips["emblem"][emblemId]["stats"];
    // The config holds percentages, so 15 becomes 0.15. Stats it leaves out get 0, which lets
    // `GetAddedValue` look up any stat.
    for (const HeroStatId stat : EnumValues<HeroStatId>())
        rates[stat] = percentages.Get(EnumName(stat), 0).ToFloat() / 100;
}
