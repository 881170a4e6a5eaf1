#pragma once

#include "engine/core/Enum.h"

/// What an item node holds. The name is the item's id, except that `rp` stands for the currency "rep".
enum class NodeItem {
    NONE,
    heal_1,
    heal_2,
    heal_3,
    heal_4,
    heal_5,
    heal_6,
    heal_7,
    revive_1,
    revive_2,
    revive_3,
    revive_4,
    stamina_1,
    stamina_2,
    stamina_3,
    exp_1,
    exp_2,
    exp_3,
    dmg_1,
    dmg_2,
    dmg_3,
    gold,
    rp
};
ENUM_NAMES(NodeItem, NONE, heal_1, heal_2, heal_3, heal_4, heal_5, heal_6, heal_7, revive_1, revive_2, revive_3,
           revive_4, stamina_1, stamina_2, stamina_3, exp_1, exp_2, exp_3, dmg_1, dmg_2, dmg_3, gold, rp);

/// A set of `NodeItem`s: an item's bit is 1 shifted left by its value.
enum class NodeItems {
    NONE = 1 << 0,
    heal_1 = 1 << 1,
    heal_2 = 1 << 2,
    heal_3 = 1 << 3,
    heal_4 = 1 << 4,
    heal_5 = 1 << 5,
    heal_6 = 1 << 6,
    heal_7 = 1 << 7,
    revive_1 = 1 << 8,
    revive_2 = 1 << 9,
    revive_3 = 1 << 10,
    revive_4 = 1 << 11,
    stamina_1 = 1 << 12,
    stamina_2 = 1 << 13,
    stamina_3 = 1 << 14,
    exp_1 = 1 << 15,
    exp_2 = 1 << 16,
    exp_3 = 1 << 17,
    dmg_1 = 1 << 18,
    dmg_2 = 1 << 19,
    dmg_3 = 1 << 20,
    gold = 1 << 21,
    rp = 1 << 22
};
ENUM_NAMES(NodeItems, NONE, heal_1, heal_2, heal_3, heal_4, heal_5, heal_6, heal_7, revive_1, revive_2, revive_3,
           revive_4, stamina_1, stamina_2, stamina_3, exp_1, exp_2, exp_3, dmg_1, dmg_2, dmg_3, gold, rp);

/// The stat that a buff node changes.
enum class NodeBuff { NONE, Health, Mana, Armor, Resist, Melee, Spell, CritRate, CritMult, DebuffDurRate };
ENUM_NAMES(NodeBuff, NONE, Health, Mana, Armor, Resist, Melee, Spell, CritRate, CritMult, DebuffDurRate);

/// A set of heroes that a node may roll, by their ids.
enum class HeroId {
    Goku = 1 << 0,
    Hulk = 1 << 1,
    Ironman = 1 << 2,
    Frieza = 1 << 3,
    GreenArrow = 1 << 4,
    Thor = 1 << 5,
    Vivi = 1 << 6,
    Krobelus = 1 << 7,
    Dark1 = 1 << 8,
    Blood1 = 1 << 9,
    Ice1 = 1 << 10,
    Zeus = 1 << 11,
    GokuMaster = 1 << 12,
    GokuMasterDark = 1 << 13
};
ENUM_NAMES(HeroId, Goku, Hulk, Ironman, Frieza, GreenArrow, Thor, Vivi, Krobelus, Dark1, Blood1, Ice1, Zeus, GokuMaster,
           GokuMasterDark);
