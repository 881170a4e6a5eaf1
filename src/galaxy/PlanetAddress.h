#pragma once

#include <optional>
#include <string>

#include "engine/core/Json.h"

/// A planet by its place in the galaxy table. Planet 0 of a system is its lord's.
struct PlanetAddress {
    int system = 0;
    int planet = 0;

    /// Where the last scan found its anomaly; none when there is none.
    static std::optional<PlanetAddress> OfAnomaly();

    bool IsLord() const { return planet == 0; }
    /// "<system>_<planet>".
    std::string MapId() const;
    std::string SystemId() const;
    std::string PlanetId() const;
    std::string IconPath() const { return "Prefabs/GUI/Galaxy/PlanetIcons/" + MapId(); }
    Json Config() const;
    Json Saved() const;
    bool IsUnlocked() const { return Saved()["isUnlocked"].ToBool(); }
    /// A planet with no boss cannot be landed on.
    bool IsExplored() const { return !Config().Get("boss", "").ToString().empty(); }
    /// The number of enemies beaten in finished runs.
    int Defeated() const { return Saved().Get("defeatedEnemies", Json::Array()).Count(); }
    /// Of the whole system, the lord's included.
    int PlanetCount() const;

    bool operator==(const PlanetAddress&) const = default;
};
