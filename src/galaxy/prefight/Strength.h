#pragma once

#include "data/HeroStats.h"

/// How far the circumstances of this one fight move a power rating.
inline int PowerShift(const HeroStats& stats) {
    if (!stats.isPlayer) return stats.prAdd_classOp + stats.prAdd_systemBoss;
    return stats.prAdd_classOp + stats.prAdd_consumable + stats.prAdd_buff + stats.prAdd_stamina;
}

/// The whole health points of a hero at full strength.
inline int FullHealth(const HeroStats& stats) { return static_cast<int>(stats.finalStats.at(HeroStatId::Health)); }
