#pragma once

#include <string>

#include "engine/core/Maths.h"
#include "engine/core/Strings.h"

/// What a system's lord still draws from the `feeding` of his `planets` that are not conquered.
struct LordEnergy {
    static constexpr int kStages = 6;

    int feeding = 0;
    int planets = 1;

    /// From 100 down to 50.
    int Percent() const { return RoundToInt((static_cast<float>(feeding) / static_cast<float>(planets) + 1) * 50); }
    /// How far his star has faded, from 0.
    int Stage() const { return Clamp((planets - feeding) * kStages / planets, 0, kStages - 1); }
    std::string Label() const { return Format("{}% <color=white>能量</color>", Percent()); }
    std::string IconPath() const { return "Prefabs/GUI/Galaxy/PlanetIcons/Boss_" + ToText(Stage()); }
};
