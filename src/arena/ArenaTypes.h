#pragma once

#include "engine/core/Enum.h"

// The names of these values are also keys of the save, of the tables and of database paths.

enum class ArenaRankType { solo, team };
ENUM_NAMES(ArenaRankType, solo, team);

enum class ArenaState { prep, going, sum, end };
ENUM_NAMES(ArenaState, prep, going, sum, end);

enum class ArenaBuffId { hyper, spirit, cloak, weak, bhole, zhour, frozen, poison };
ENUM_NAMES(ArenaBuffId, hyper, spirit, cloak, weak, bhole, zhour, frozen, poison);

enum class ArenaBuffTarget { self, other, currentPos };
ENUM_NAMES(ArenaBuffTarget, self, other, currentPos);

enum class AuthMethod { gpgs, fb, device };
