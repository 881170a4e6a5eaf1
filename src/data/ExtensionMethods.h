#pragma once

// The game's small free functions, all subjects at once.
#include "data/helpers/JsonHelpers.h"
#include "data/helpers/NumberHelpers.h"
#include "data/helpers/SceneHelpers.h"
#include "data/helpers/TextHelpers.h"
