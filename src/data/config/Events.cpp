/*
 * Starts timed events and tells whether they are running, from dates kept in the save by event
 * name. StartGameEvent writes the end and, for a repeating event, the next start;
 * CheckEventSchedules later restarts those whose next start has come. All comparisons use server
 * time.
 */
#include "arena/FirebaseMP.h"
#include "data/ConfigManager.h"
#include "data/helpers/JsonHelpers.h"
#include "engine/Engine.h"
#include "menus/TopBar.h"

namespace {

/// Null when the event never ran.
Json EventRecord(GameEvent event) { return ConfigManager::DATA_GAMESAVE["events"].Get(EnumName(event)); }

/// The zero date when the record lacks the key.
DateTime DateOf(const Json& record, std::string_view key) { return DateTime(record.Get(key, 0).ToLong()); }

}  // namespace

void ConfigManager::StartGameEvent(GameEvent eId, bool saveGame, float eventDur) {
    const Json schedule = CONFIG_Game["events"][EnumName(eId)];
    // A positive eventDur overrides the scheduled length.
    const DateTime end = FirebaseMP::GetServerTime().AddDays(eventDur > 0 ? eventDur : schedule["duration"].ToFloat());
    const Json record = GetOrAddObject(DATA_GAMESAVE["events"], EnumName(eId));
    record.Set("end", end.Ticks());
    // The pause counts from the end: 3 days of duration and a repeatAfter of 4 put the next start
    // 7 days after this one.
    if (schedule.ContainsKey("repeatAfter")) record.Set("next", end.AddDays(schedule["repeatAfter"].ToFloat()).Ticks());
    if (saveGame) SaveGame();
}

bool ConfigManager::CheckEventSchedules() {
    bool anyStarted = false;
    for (const GameEvent event : EnumValues<GameEvent>()) {
        const DateTime next = DateOf(EventRecord(event), "next");
        // The zero date means no repeat is planned, so an event that never ran is not started
        // here.
        if (next == DateTime() || next > FirebaseMP::GetServerTime()) continue;
        StartGameEvent(event, true);
        anyStarted = true;
    }
    return anyStarted;
}

DateTime ConfigManager::GetEventEndDate(GameEvent eId) { return DateOf(EventRecord(eId), "end"); }

bool ConfigManager::IsGameEventGoing(GameEvent eventId) {
    const DateTime now = FirebaseMP::GetServerTime();
    // StartGameEvent writes no start date, and a missing one reads as the zero date, which has
    // always passed.
    return GetEventEndDate(eventId) > now && DateOf(EventRecord(eventId), "start") <= now;
}

bool ConfigManager::IsGameEventEverStarted(GameEvent eventId) { return GetEventEndDate(eventId) > DateTime(); }

void ConfigManager::CheckGameEvents() {
    if (!IsGameEventEverStarted(GameEvent::ftx2) && DATA_GAMESAVE["doneTutorialGUI"].ToBool()) {
        StartGameEvent(GameEvent::ftx2, false);
    }
    CheckEventSchedules();
}

// Only starting the event writes "next", so a record without it is started again, which also moves
// its end.
void ConfigManager::FixEvent_ftx2() {
    if (IsGameEventEverStarted(GameEvent::ftx2) && !EventRecord(GameEvent::ftx2).ContainsKey("next")) {
        StartGameEvent(GameEvent::ftx2, true);
    }
}

void ConfigManager::CheckServerSale() {
    // With 3 starter packs, the sale is first refreshed on day 4.
    if (GetDaysFromFirstLaunch() <= Count(promoStarterPackIds)) return;
    TopBar::RefreshDiamondSale();
}
