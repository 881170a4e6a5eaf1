/*
 * Converts the config and its ads between JSON and records. CrossAdsConfig reads its own members
 * and passes each entry of adsList to AdsItem; texts go through TextOf and the other plain values
 * through MemberOr, which supplies the fallback. Bad entries are not skipped: a single one fails
 * the whole config.
 */
#include "store/crossads/CrossAdsConfig.h"

#include "engine/core/Error.h"

namespace {

/// A null counts as a missing key.
Json MemberOr(const Json& record, std::string_view key, const Json& fallback) {
    // Entries of adsList arrive here unchecked, so a list such as [5] fails on the first key read,
    // percentage.
    if (!record.IsObject()) Fail("\"{}\" must be read from an object", key);
    const Json member = record.Get(key);
    return member.IsNull() ? fallback : member;
}

std::string TextOf(const Json& record, std::string_view key) {
    // The fallback is itself a text, so a missing or null key passes the check below.
    const Json text = MemberOr(record, key, "");
    if (!text.IsString()) Fail("\"{}\" must be a text", key);
    return text.ToString();
}

}  // namespace

AdsItem AdsItem::FromJson(const Json& json) {
    return {.percentage = MemberOr(json, "percentage", 0).ToFloat(),
            .adsTitle = TextOf(json, "adsTitle"),
            .adsDescription = TextOf(json, "adsDescription"),
            .floatAdsImageUrl = TextOf(json, "floatAdsImageUrl"),
            .adsIconUrl = TextOf(json, "adsIconUrl"),
            .adsUrl = TextOf(json, "adsUrl"),
            .packageName = TextOf(json, "packageName")};
}

Json AdsItem::ToJson() const {
    return Json::Object({{"percentage", percentage},
                         {"adsTitle", adsTitle},
                         {"adsDescription", adsDescription},
                         {"floatAdsImageUrl", floatAdsImageUrl},
                         {"adsIconUrl", adsIconUrl},
                         {"adsUrl", adsUrl},
                         {"packageName", packageName}});
}

CrossAdsConfig CrossAdsConfig::FromJson(const Json& json) {
    CrossAdsConfig config;
    config.changeAdsDuration = MemberOr(json, "changeAdsDuration", 0).ToFloat();
    config.countryIpUrl = TextOf(json, "countryIpUrl");
    config.googlePlus = MemberOr(json, "googlePlus", false).ToBool();
    config.interShow = MemberOr(json, "interShow", false).ToBool();
    // A missing or null list stays none, while [] gives a list with no ads; CrossAdsManager treats
    // only the first as nothing loaded.
    if (const Json ads = json.Get("adsList"); !ads.IsNull()) {
        if (!ads.IsArray()) Fail("\"adsList\" must be an array");
        config.adsList.emplace();
        for (const Json& ad : ads.Values()) config.adsList->push_back(AdsItem::FromJson(ad));
    }
    return config;
}

Json CrossAdsConfig::ToJson() const {
    const Json json = Json::Object({{"changeAdsDuration", changeAdsDuration},
                                    {"countryIpUrl", countryIpUrl},
                                    {"googlePlus", googlePlus},
                                    {"interShow", interShow}});
    // Leaving the key out lets a config without a list read back as one without a list.
    if (!adsList) return json;
    json.Set("adsList", Json::Array());
    for (const AdsItem& ad : *adsList) json["adsList"].Add(ad.ToJson());
    return json;
}
