#pragma once

#include <map>

#include "engine/core/Enum.h"

/// Health and Mana are points. Armor and Resist are the share of damage ignored. Melee and Spell multiply a hit by
/// 1 + their value. The last three are rates around 1.
enum class HeroStatId {
    Health,
    Mana,
    Armor,
    Resist,
    Melee,
    Spell,
    CritRate,
    CritMult,
    GenHPPerSec,
    GenMPPerSec,
    FlyMPPerSec,
    BaseMeleeDamage,
    MoveSpeed,
    UltiChargeRate,
    DebuffDurRate,
    ExpRate
};
ENUM_NAMES(HeroStatId, Health, Mana, Armor, Resist, Melee, Spell, CritRate, CritMult, GenHPPerSec, GenMPPerSec,
           FlyMPPerSec, BaseMeleeDamage, MoveSpeed, UltiChargeRate, DebuffDurRate, ExpRate);

using StatTable = std::map<HeroStatId, float>;
