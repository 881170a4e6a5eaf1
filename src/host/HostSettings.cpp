/*
 * Reads the installation's settings from JSON, where each absent key falls back to an empty value.
 */
#include "host/HostSettings.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace {

HostSettings FromJson(const Json& json) {
    HostSettings settings;
    settings.crossPromotionHost = json.Get("crossPromotionHost", "").ToString();
    settings.debugAccessCode = json.Get("debugAccessCode", "").ToString();
    for (const Json& account : json.Get("debugAccounts", Json::Array()).Values()) {
        settings.debugAccounts.push_back({account["name"].ToString(), account["password"].ToString()});
    }
    return settings;
}

}  // namespace

HostSettings HostSettings::Load(const std::filesystem::path& dataFolder) {
    const std::string file = dataFolder / "settings.json";
    const auto text = ReadFile(file);
    try {
        // A missing file skips the parsing and reaches the defaults below without a warning. A
        // parsed one is returned just when the whole conversion succeeds, so an error halfway
        // never yields partly filled settings.
        if (text) return FromJson(Json::Parse(*text, file));
    } catch (const std::exception&) {
        // The parser's own message may quote the text, and the text holds passwords.
        Log::Warning(Format("{} is malformed and is ignored", file));
    }
    return {};
}
