#pragma once

#include "engine/core/Enum.h"

/// Timed events: double diamonds on a pack's first purchase, and the sale of one pack.
enum class GameEvent { ftx2, server_sale_super };
ENUM_NAMES(GameEvent, ftx2, server_sale_super);
