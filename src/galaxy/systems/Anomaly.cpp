/*
 * Performs one scan: it counts the scan, rolls rarity, enemy, item and place, and stores the
 * result in the game save. The order matters, because the epic roll reads counters that
 * `CountScan` has just raised.
 */
#include "galaxy/systems/Anomaly.h"

#include "arena/FirebaseMP.h"
#include "data/ConfigManager.h"
#include "data/ExtensionMethods.h"
#include "data/Utils.h"
#include "engine/Engine.h"

namespace {
constexpr const char* kEpicEnemy = "GokuMasterDark";

Json Rarities() { return ConfigManager::CONFIG_Game["TX_scanItems"]; }

void CountScan(const Json& save) {
    const DateTime now = FirebaseMP::GetServerTime();
    AddOrSetInt(save, "TX_totalScans", 1);
    const bool isLastOfDay = AddOrSetInt(save, "TX_scansToday", 1) >= ConfigManager::scansPerDay;
    // The day's last scan blocks the next until midnight: made on the 4th at 15:00, it allows
    // another from the 5th at 00:00. Earlier scans wait only the configured minutes.
    const DateTime next =
        isLastOfDay ? now.AddDays(1).Date() : now.AddMinutes(ConfigManager::CONFIG_Game["TX_scanCooldown"].ToFloat());
    save.Set("TX_nextScan", next.Ticks());
}

bool RollEpic(const Json& save) {
    // The scan whose running total equals the daily allowance is epic for certain if no epic is
    // counted yet today.
    const bool isOwed =
        save["TX_epicsToday"].ToInt() <= 0 && save["TX_totalScans"].ToInt() == ConfigManager::scansPerDay;
    return ConfigManager::scanEpicChance >= Random::Game().Value() || isOwed;
}

int RollOrdinaryRarity() {
    std::vector<float> weights;
    // The last rarity is left out, so the table must keep epic at its end. A negative result from
    // the roll falls back to rarity 0.
    for (int rarity = 0; rarity < Rarities().Count() - 1; ++rarity)
        weights.push_back(Rarities()[rarity]["weight"].ToFloat());
    return std::max(Utils::RollChance(weights), 0);
}

std::string RollOrdinaryEnemy() {
    // This is a copy, so the removals leave the shared hero list whole.
    std::vector<std::string> heroIds = ConfigManager::baseHeroIds;
    RemoveFirst(heroIds, "GokuMaster");
    RemoveFirst(heroIds, kEpicEnemy);
    return Random::Game().Pick(heroIds);
}

/// Never a lord's planet.
PlanetAddress RollPlace() {
    const int furthestSystem = ConfigManager::GetFurthestSystem();
    const int furthestPlanet = ConfigManager::GetFurthestPlanet(furthestSystem);
    PlanetAddress place{Random::Game().Int(0, furthestSystem + 1), furthestPlanet};
    // The system rolled may have fewer planets than the furthest planet's index. With index 12 and
    // 10 planets the roll is skipped, and the clamp below gives 9. The clamp also turns planet 0
    // into 1.
    if (furthestPlanet < place.PlanetCount()) place.planet = Random::Game().Int(furthestPlanet, place.PlanetCount());
    place.planet = Clamp(place.planet, 1, place.PlanetCount() - 1);
    return place;
}
}  // namespace

Anomaly Anomaly::Scan() {
    const Json save = ConfigManager::DATA_GAMESAVE;
    CountScan(save);
    Anomaly found;
    found.isEpic = RollEpic(save);
    found.rarity = found.isEpic ? Rarities().GetIndexByKey("epic") : RollOrdinaryRarity();
    found.heroId = found.isEpic ? kEpicEnemy : RollOrdinaryEnemy();
    const Json content = Rarities()[found.rarity]["content"];
    found.itemId = Random::Game().Pick(content.Keys());
    found.quantity = content[found.itemId].ToInt();
    found.energy = Utils::Random2_JsonIntArray(Rarities()[found.rarity]["energy"]);
    found.place = RollPlace();

    // Raised only after `RollEpic` has read it, so this epic does not count against its own roll.
    if (found.isEpic) AddOrSetInt(save, "TX_epicsToday", 1);
    save.Set("TX_scannedEnemy", found.heroId);
    save.Set("TX_scannedRarity", found.rarity);
    save.Set("TX_scannedItem", Json::Object({{found.itemId, found.quantity}}));
    save.Set("TX_location", found.place.MapId());
    Log::Info("XX1 set TX_location " + found.place.MapId());
    ConfigManager::SaveGame();
    return found;
}
