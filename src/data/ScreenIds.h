#pragma once

#include "engine/core/Enum.h"

/// The screens whose first opening the save remembers.
enum class ScreenIds { Home, Upgrade, Emblem };
ENUM_NAMES(ScreenIds, Home, Upgrade, Emblem);
