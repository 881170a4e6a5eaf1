#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"

/// One advertised app.
struct AdsItem {
    /// Its weight in the floating button's rotation; 0 never shows.
    float percentage = 0;
    std::string adsTitle;
    std::string adsDescription;
    std::string floatAdsImageUrl;
    std::string adsIconUrl;
    /// The store address, which ends with the app's package id after a "=".
    std::string adsUrl;
    std::string packageName;

    static AdsItem FromJson(const Json& json);
    Json ToJson() const;
};

/// The cross-promotion file. A missing key keeps its zero value, an unknown one is ignored, and a wrong kind throws.
struct CrossAdsConfig {
    std::optional<std::vector<AdsItem>> adsList;
    /// Seconds of real time for which the floating button shows one ad.
    float changeAdsDuration = 0;
    std::string countryIpUrl;
    bool googlePlus = false;
    bool interShow = false;

    static CrossAdsConfig FromJson(const Json& json);
    Json ToJson() const;
};
