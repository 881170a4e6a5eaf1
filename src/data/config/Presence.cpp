/*
 * Handles the player leaving and coming back: stamina for time away, reminders, comeback rewards,
 * and reports to analytics. OnFocus and OnQuit stamp the time of leaving, and
 * GrantStaminaForTimeAway later measures from that stamp. CheckPushNotifications compares the days
 * since "lastLogin" with the configured tiers and saves the one reached in "comebackReward".
 * RewardComeback pays that tier out afterwards and clears it.
 */
#include <cmath>

#include "arena/FirebaseMP.h"
#include "data/AnalyticManager.h"
#include "data/ConfigManager.h"
#include "data/ExtensionMethods.h"
#include "engine/Engine.h"
#include "host/Host.h"
#include "menus/popups/PopUpCongratulation.h"

namespace {

constexpr std::string_view kGiftReminder = "The Star Keeper has a special gift waiting for you, log in to claim it!";

void NoteTimeOfLeaving() { ConfigManager::StampSavedTime("lastGameRunningTime"); }

constexpr Color kReminderColor{1, 0, 0, 1};
constexpr std::string_view kReminderChannel = "default";

// The number serves as both the notification's id and the tier in its title, so it has to differ
// for each reminder. Days may be fractional: 0.5 gives a delay of 43200 seconds.
void ScheduleGiftReminder(int number, float days) {
    Host::Current().ScheduleNotification({.id = number,
                                          .delaySeconds = TimeSpan::FromDays(days).TotalSeconds(),
                                          .title = Format("Special gift (tier {})", number),
                                          .body = std::string(kGiftReminder),
                                          .color = kReminderColor,
                                          .hasSound = true,
                                          .vibrates = true,
                                          .lights = true,
                                          .channel = std::string(kReminderChannel)});
}

/// The keys of the comeback tiers, in order. One that is no number ends the check before anything is scheduled.
std::vector<float> ReadDayCounts(const Json& tiers) {
    std::vector<float> days;
    for (const std::string& key : tiers.Keys()) {
        const std::optional<double> count = TryParseDouble(key);
        // Text such as "inf" or "nan" can parse as a double, hence the separate test for a finite
        // value.
        if (!count || !std::isfinite(*count)) tiers.Reject(Format("the day count \"{}\" is not a number", key));
        days.push_back(static_cast<float>(*count));
    }
    return days;
}

// Gives fractional days by server time: 36 hours count as 1.5.
float DaysSinceLastLogin() {
    const DateTime lastLogin = ConfigManager::GetSavedDate("lastLogin");
    const DateTime now = FirebaseMP::GetServerTime();
    const double gap = (now - lastLogin).TotalDays();
    Log::Info(Format("CHECK PUSH NOTIFICATION:: lastLogin: {}; now: {}; gap: {}", lastLogin.ToString("yyyy-MM-dd"),
                     now.ToString("yyyy-MM-dd"), gap));
    return static_cast<float>(gap);
}

}  // namespace

void ConfigManager::OnFocus(bool hasFocus) {
    // Focus can change while the game still loads, when the save is not ready to be read or
    // stamped.
    if (!LOADED_ALL) return;
    ReportAppEvent(hasFocus ? "App_Resume" : "App_Minimize");
    // During a match the event is reported, but no time is stamped and no stamina granted.
    if (IsMatchRunning()) return;
    if (hasFocus) {
        GrantStaminaForTimeAway();
    } else {
        NoteTimeOfLeaving();
    }
}

void ConfigManager::GrantStaminaForTimeAway() {
    const int64_t leftAt = DATA_GAMESAVE.Get("lastGameRunningTime", 0).ToLong();
    // Zero means that no time of leaving was ever stamped, and measuring from it would grant an
    // enormous span.
    if (leftAt < 1) return;
    // A clock set back must not drain the bars.
    const double secondsAway = std::max((FirebaseMP::GetServerTime() - DateTime(leftAt)).TotalSeconds(), 0.0);
    GrowStamina(static_cast<float>(secondsAway));
}

// The stamps, cooldown and upgrades go into DATA_GAMESAVE first; SaveGame has to come last to
// store them.
void ConfigManager::OnQuit() {
    if (!LOADED_ALL) return;
    ReportAppEvent("App_Close");
    Log::Info("ON APP QUIT");
    if (versusCooldown) {
        SaveVersusCooldown(false);
    } else {
        // With no cooldown running, an entry from an earlier session must not come back at the
        // next start.
        RemoveIfPresent(DATA_GAMESAVE, "versusCooldown");
    }
    NoteTimeOfLeaving();
    // "lastLogin" therefore holds the end of the last session, and DaysSinceLastLogin measures the
    // time away from there.
    RecordLastLogin();
    SaveUpgrading();
    SaveGame();
}

void ConfigManager::OnDeactivate() { SaveGame(); }

void ConfigManager::RecordLastLogin() { StampSavedTime("lastLogin"); }

// Runs once per start, and later calls return false. True means that a comeback tier was reached
// and saved for RewardComeback.
bool ConfigManager::CheckPushNotifications() {
    if (std::exchange(checkedPushNotification, true)) return false;
    // Cancelling comes before the check of the setting, so that turning notifications off also
    // drops reminders scheduled earlier.
    Host::Current().CancelNotifications();
    if (!DATA_GAMESAVE["pushNotification"].ToBool()) return false;
    Log::Info("CHECK PUSH NOTIFICATION");

    const std::vector<float> pushNotificationDays = ReadDayCounts(CONFIG_Game["pushNotification"]);
    const float daysAway = DaysSinceLastLogin();
    int tier = -1;
    // Each tier gets a reminder counted from now, and the last tier that the absence reaches wins,
    // so the day counts have to ascend. With tiers 3, 7 and 14 and 8 days away, all three are
    // scheduled and the tier is 1, counted from 0.
    for (int i = 0; i < Count(pushNotificationDays); ++i) {
        ScheduleGiftReminder(i + 1, At(pushNotificationDays, i));
        if (daysAway >= At(pushNotificationDays, i)) tier = i;
    }
    if (tier < 0) return false;
    Log::Info(Format("SET COMEBACK REWARD LEVEL: {}", tier));
    DATA_GAMESAVE.Set("comebackReward", tier);
    return true;
}

bool ConfigManager::RewardComeback() {
    const int tier = DATA_GAMESAVE["comebackReward"].ToInt();
    if (tier < 0) return false;
    // Cleared before anything is granted, so a second call pays nothing.
    DATA_GAMESAVE.Set("comebackReward", -1);
    // The tier comes from the save, and the config may hold fewer tiers than when it was set.
    if (tier >= CONFIG_Game["pushNotification"].Count()) return false;
    const Json items = CONFIG_Game["pushNotification"][tier];
    AddItemsToInventory(items, ItemSource::Comeback);
    // The items are already in the inventory, so a missing pop-up costs the player only the
    // message.
    if (const auto popUp = PopUpCongratulation::instance()) popUp->Show(items, true, {}, "欢迎归来");
    return true;
}

void ConfigManager::ReportAppEvent(std::string_view eventId) {
    AnalyticManager::ReportEventParam(eventId, {"DeviceID", Host::Current().DeviceId(), "Time",
                                                ToString_yyyyMMddHHmmss(FirebaseMP::GetServerTime())});
}

// LoadSaveText also runs this to test a save, so an Error thrown by any read here makes that copy
// count as unloadable.
void ConfigManager::ReportPlayerProperties() {
    AnalyticManager::SetUserProperty("DeviceID", Host::Current().DeviceId());
    AnalyticManager::SetUserProperty("StartVersion", startVersion);
    // The property is left unset, not sent as zero, while the save has no such entry.
    if (DATA_GAMESAVE.ContainsKey("boughtDiamonds")) {
        AnalyticManager::SetUserProperty("DiamondBought", ToText(DATA_GAMESAVE["boughtDiamonds"].ToInt()));
    }
    AnalyticManager::SetUserProperty("CurrentGold", ToText(GetCurrency(CurrencyType::gold)));
    AnalyticManager::SetUserProperty("CurrentDiamond", ToText(GetCurrency(CurrencyType::diamond)));
    AnalyticManager::SetUserProperty("TotalPower", ToText(GetAccountPower()));
    AnalyticManager::SetUserProperty("AccountLevel", ToText(GetMyAccountLevel()));
    AnalyticManager::SetUserProperty("Heroes", GetHeroesString());
    ReportPlayTime();
}

void ConfigManager::ReportPlayTime() {
    AnalyticManager::SetUserProperty("PlayTime", ToText(TruncateToInt(DATA_GAMESAVE["timePlayed"].ToFloat())));
    // Counts the days since first launch, including those on which the game was not opened.
    AnalyticManager::SetUserProperty("DaysPlayed", ToText(GetDaysFromFirstLaunch()));
}
