#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ScreenName.h"
#include "data/VideoAdsLocation.h"
#include "engine/core/Ref.h"

/// Where the game reports what the player does. It gates and checks each event; no service is attached, so nothing
/// leaves the device.
class AnalyticManager : public Tracked {
public:
    /// Saves begun before this version report nothing.
    static constexpr std::string_view analyticVersion = "2.1.35";
    /// False until `instance()` is first called.
    static inline bool isOnAnalyticVersion = false;

    static Ref<AnalyticManager> instance();

    void ReportEvent(std::string_view message, std::string_view param = {});
    /// `param` holds names and values in turn.
    static void ReportEventParam(std::string_view eventId, const std::vector<std::string>& param);
    static void SetScreen(ScreenName /*name*/) {}
    static void SetUserProperty(std::string_view /*name*/, std::string_view /*property*/) {}

    /// The id as a service would get it; none when the event is not reported.
    static std::optional<std::string> GateEventId(std::string_view eventId);

private:
    AnalyticManager();
};
