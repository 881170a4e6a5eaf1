#pragma once

#include "engine/core/Enum.h"

/// The mode that a match is played in. No screen starts `Story` or `Multiplayer`.
enum class GameType { Training, Story, Versus, Galaxy, Multiplayer, Arena, Scanned };
ENUM_NAMES(GameType, Training, Story, Versus, Galaxy, Multiplayer, Arena, Scanned);
