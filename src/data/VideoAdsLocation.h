/*
 * Lists the places of rewarded videos; a new value must go into both the enum and its list of
 * names.
 */
#pragma once

#include "engine/core/Enum.h"

/// Where a rewarded video was watched.
enum class VideoAdsLocation {
    GalaxyRevive,
    APGalaxyRevive,
    ArenaRevive,
    VideoGift,
    GalaxyRewards,
    VersusRewards,
    ArenaRewards,
    SkipUpgrade
};
ENUM_NAMES(VideoAdsLocation, GalaxyRevive, APGalaxyRevive, ArenaRevive, VideoGift, GalaxyRewards, VersusRewards,
           ArenaRewards, SkipUpgrade);
