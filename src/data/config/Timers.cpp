/*
 * Drives the recurring work of ConfigManager and its day-based bookkeeping. OnStart launches four
 * endless routines, while OnFixedStep polls the daily claims, upgrade timers and scans; both do
 * nothing until LOADED_ALL is set. The day functions compare FirebaseMP::Today with dates kept in
 * the save and are written to tolerate a clock that moves backwards.
 */
#include "arena/FirebaseMP.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "host/Host.h"
#include "match/GameManager.h"
#include "store/crossads/NetworkUtils.h"

namespace {

constexpr float kMinute = 60;
constexpr float kInternetCheckPeriod = 5;

}  // namespace

void ConfigManager::OnStart() {
    if (!LOADED_ALL) return;
    Run(CountTimePlayed(DATA_GAMESAVE["timePlayed"].ToFloat()));
    Run(UpdatePerSecond());
    Run(UpdatePerMinute());
    Run(CheckInternet());
}

void ConfigManager::OnFixedStep() {
    if (!LOADED_ALL) return;
    ClaimDailyGold();
    ClaimDailyDiamond();
    UpdateUpgradingStatus();
    UpdateScan();
}

// The base is read once at start and each write replaces the stored value. With a base of 600 and
// Time::Now() at 60, then 120, it stores 660, then 720; adding to the stored value instead would
// count time twice.
Routine ConfigManager::CountTimePlayed(float timePlayedSinceStart) {
    for (;;) {
        co_await Wait::Seconds(kMinute);
        DATA_GAMESAVE.Set("timePlayed", timePlayedSinceStart + Time::Now());
        SaveGame();
        ReportPlayTime();
    }
}

// Works before it waits, so the first pass does not lose a second.
Routine ConfigManager::UpdatePerSecond() {
    for (;;) {
        RegenStamina();
        TellOfFailedSaves();
        co_await Wait::Seconds(1);
    }
}

Routine ConfigManager::UpdatePerMinute() {
    for (;;) {
        CheckServerSale();
        RecordLastLogin();
        co_await Wait::Seconds(kMinute);
    }
}

Routine ConfigManager::CheckInternet() {
    for (;;) {
        // The flag keeps its previous value until the callback runs.
        NetworkUtils::CheckInternetConnection([](bool result) { _hasInternet = result; });
        co_await Wait::Seconds(kInternetCheckPeriod);
    }
}

// A lost network clears the flag at once instead of waiting for the next check. A reachable
// network does not set it; only a successful check does.
bool ConfigManager::hasInternet() {
    if (!Host::Current().IsNetworkReachable()) _hasInternet = false;
    return _hasInternet;
}

bool ConfigManager::IsMatchRunning() { return GameManager::instance() != nullptr; }

void ConfigManager::DailyRefresh(bool forced) {
    Log::Info("DAILY REFRESH " + Json(forced).ToString());
    const DateTime today = FirebaseMP::Today();
    // With >=, a clock set back a day does not earn a second refresh. A forced call skips this
    // test but still stamps today.
    if (!forced && GetSavedDate("dailyRefresh") >= today) return;
    DATA_GAMESAVE.Set("dailyRefresh", today.Ticks());
    const Json rerolls = DATA_GAMESAVE["refreshed"];
    for (const std::string& use : rerolls.Keys()) rerolls.Set(use, 0);
    DATA_GAMESAVE.Set("TX_scansToday", 0);
    DATA_GAMESAVE.Set("TX_epicsToday", 0);
    SaveGame();
}

// Counts calendar days, not spans of 24 hours: a first launch late in the evening is one day ago
// just after midnight.
int ConfigManager::GetDaysFromFirstLaunch() {
    const DateTime firstLaunch = GetSavedDate("firstLaunch");
    if (firstLaunch == DateTime()) return 0;
    // A clock set back before the first launch must not give a negative day, which picks no offer.
    return std::max((FirebaseMP::Today() - firstLaunch.Date()).Days(), 0);
}

// Never goes back: if day 12 is stored and the clock says day 10, the answer is still day 12. A
// later day is stored but not saved to disk here.
DateTime ConfigManager::LatestDay() {
    const DateTime today = FirebaseMP::Today();
    // A save from before this key, or one whose value does not read as a date, has seen no later day.
    const Json seen = DATA_GAMESAVE.Get("latestDay", 0);
    if (seen.IsInteger() && seen.ToLong() >= today.Ticks()) return DateTime(seen.ToLong());
    DATA_GAMESAVE.Set("latestDay", today.Ticks());
    return today;
}
