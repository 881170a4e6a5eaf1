#pragma once

#include "engine/core/Enum.h"

/// The element of a map, which strengthens some rules of the class of the same name.
enum class PlanetType { NEUTRAL, FIRE, DARK, TOXIC, ICE, BLOOD, ELECTRIC };
ENUM_NAMES(PlanetType, NEUTRAL, FIRE, DARK, TOXIC, ICE, BLOOD, ELECTRIC);
