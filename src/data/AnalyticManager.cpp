/*
 * Decides whether an event counts as reported and logs a complaint when its id is over 40
 * characters. Both report methods go through GateEventId, which drops, prefixes or cleans the id.
 * The gate relies on a flag that instance() recomputes at each call, so static calls made before
 * the first one are dropped.
 */
#include "data/AnalyticManager.h"

#include "data/BufferManager.h"
#include "data/ConfigManager.h"
#include "data/helpers/TextHelpers.h"
#include "engine/Engine.h"
#include "menus/SceneLoadingBar.h"

namespace {

constexpr size_t kMaxIdLength = 40;

/// A part that is no number counts as 0.
std::vector<int> VersionParts(std::string_view version) {
    std::vector<int> parts;
    for (const std::string& part : Split(version, '.')) parts.push_back(TryParseInt(part).value_or(0));
    return parts;
}

}  // namespace

AnalyticManager::AnalyticManager() = default;

Ref<AnalyticManager> AnalyticManager::instance() {
    static AnalyticManager facade;
    // Parts compare as numbers from the left: "2.1.4" is below "2.1.35" because 4 < 35, though as
    // text it would come after.
    isOnAnalyticVersion = VersionParts(ConfigManager::startVersion) >= VersionParts(analyticVersion);
    return &facade;
}

std::optional<std::string> AnalyticManager::GateEventId(std::string_view eventId) {
    const bool isTester = ConfigManager::isLoggedInDebug || ConfigManager::isOnEditor || SceneLoadingBar::IsTestBuild();
    if (!isOnAnalyticVersion || (isTester && !BufferManager::debugTracking)) return std::nullopt;
    return ReplaceSpecialChars(Format("{}{}", isTester ? "t_" : "", eventId), "0-9a-zA-Z_", "_");
}

void AnalyticManager::ReportEvent(std::string_view message, std::string_view /*param*/) {
    // A dropped event has length 0 and so never warns. For testers the "t_" prefix counts towards
    // the limit.
    const size_t length = GateEventId(message).value_or("").size();
    if (length > kMaxIdLength) Log::Warning(Format("WARNING: ReportEvent message length is too long: {}", length));
}

void AnalyticManager::ReportEventParam(std::string_view eventId, const std::vector<std::string>& /*param*/) {
    const size_t length = GateEventId(eventId).value_or("").size();
    if (length > kMaxIdLength) Log::Problem(Format("ERROR: ReportEvent eventId length is too long: {}", length));
}
