#pragma once

// The engine's everyday vocabulary, for the game's .cpp files. Headers include only what they use.
#include "engine/core/Clock.h"
#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Maths.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Signal.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
