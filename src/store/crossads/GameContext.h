#pragma once

#include <optional>

#include "data/Singleton.h"
#include "store/crossads/CrossAdsConfig.h"

/// Two flags of the cross-promotion config, for a scene that wants them. Whichever is asked first makes a blank one.
class GameContext : public SingletonGame<GameContext> {
public:
    bool IsGooglePlus() { return ConfigOr({}).googlePlus; }
    bool IsShowInter() { return ConfigOr({.interShow = true}).interShow; }

    std::optional<CrossAdsConfig> crossAdConfig;
    bool HasShowUpgradeVersion = false;

private:
    const CrossAdsConfig& ConfigOr(const CrossAdsConfig& blank) {
        return crossAdConfig ? *crossAdConfig : crossAdConfig.emplace(blank);
    }
};
