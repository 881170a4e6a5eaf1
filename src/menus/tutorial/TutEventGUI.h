#pragma once

#include "engine/core/Enum.h"

/// What a screen reports that may start an event tutorial.
enum class TutEventConGUI {
    Open_HomeScreen,
    Open_UpgradeScreen,
    Open_EmblemScreen,
    Open_PreLandScreen,
    Open_FightScreen,
    Open_ArenaScreen,
    Select_KOHero
};
ENUM_NAMES(TutEventConGUI, Open_HomeScreen, Open_UpgradeScreen, Open_EmblemScreen, Open_PreLandScreen, Open_FightScreen,
           Open_ArenaScreen, Select_KOHero);

/// The event tutorials. A member's name is the tutorial's id.
enum class TutEventIdGUI { E3, E3a, E4, E5, E6, E6a, E7, E8, E9, E9a, E10, E11 };
ENUM_NAMES(TutEventIdGUI, E3, E3a, E4, E5, E6, E6a, E7, E8, E9, E9a, E10, E11);
