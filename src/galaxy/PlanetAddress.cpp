/*
 * Resolves a pair of indexes on each call: the galaxy table is read by index, the save by the ids
 * that the indexes stand for.
 */
#include "galaxy/PlanetAddress.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"

std::optional<PlanetAddress> PlanetAddress::OfAnomaly() {
    const std::string location = ConfigManager::DATA_GAMESAVE["TX_location"].ToString();
    // An empty location means no anomaly, and there would be no indexes to parse.
    if (location.empty()) return std::nullopt;
    const std::vector<std::string> indexes = Split(location, '_');
    // "3_2" becomes system 3, planet 2, the same form that `MapId` writes.
    return PlanetAddress{ParseInt(At(indexes, 0)), ParseInt(At(indexes, 1))};
}

std::string PlanetAddress::MapId() const { return Format("{}_{}", system, planet); }

std::string PlanetAddress::SystemId() const { return ConfigManager::GetStarIdByIndex(system); }

std::string PlanetAddress::PlanetId() const { return ConfigManager::GetPlanetIdByIndex(system, planet); }

Json PlanetAddress::Config() const { return ConfigManager::CONFIG_GALAXY[system]["planets"][planet]; }

Json PlanetAddress::Saved() const { return ConfigManager::GetPlanetData(SystemId(), PlanetId()); }

int PlanetAddress::PlanetCount() const { return ConfigManager::CONFIG_GALAXY[system]["planets"].Count(); }
