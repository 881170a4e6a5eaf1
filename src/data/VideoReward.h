#pragma once

#include "engine/core/Enum.h"

/// The kinds of rewarded video; each has its own cooldown, kept under its name.
enum class VideoReward { Revive, Heal, Cube, Energy, DoubleWin, Random, VideoGift };
ENUM_NAMES(VideoReward, Revive, Heal, Cube, Energy, DoubleWin, Random, VideoGift);
