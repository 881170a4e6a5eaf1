#include "arena/UserStats.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"

namespace {

constexpr std::string_view kSaveEntry = "GameSave";
constexpr std::string_view kLastLoadedEntry = "GameSaveLastLoaded";
constexpr std::string_view kDamagedEntryStem = "GameSaveDamaged";

void ReadEventDates() {
    if (ConfigManager::DATA_GAMESAVE["events"].IsArray()) Fail("the events are a list");
    for (const auto& [name, record] : ConfigManager::DATA_GAMESAVE["events"].Members()) {
        if (!record.IsObject()) Fail("the event \"{}\" is no record", name);
        for (const char* key : {"start", "end", "next"}) DateTime(record.Get(key, 0).ToLong());
    }
}

/// Reads what the boot scene and the timers will read. A save that fails there would stop every launch, so it has to
/// fail here, while there is still another to fall back on.
void ReadWhatTheBootNeeds() {
    const Json& save = ConfigManager::DATA_GAMESAVE;
    for (const CurrencyType currency : EnumValues<CurrencyType>()) ConfigManager::GetCurrency(currency);
    for (const char* key : {"lastLogin", "lastAppLaunch", "lastGameRunningTime", "TX_nextScan"}) {
        DateTime(save.Get(key, 0).ToLong());
    }
    for (const char* key : {"isFirstTime", "pushNotification", "doneTutorialGUI"}) save[key].ToBool();
    for (const Json& hero : save["bosses"].Values()) hero["stamina"].ToFloat();
    ReadEventDates();
    UserStats::CalculateLocal();
    if (save["userStats"]["vipLevel"].ToInt() < 0) Fail("the VIP level is negative");
    ConfigManager::ReportPlayerProperties();
    ConfigManager::GetDailyGold();
    ConfigManager::CheckUnclaimedDailyQuest();
    ConfigManager::CheckUnclaimedAchievement();
}

/// Each damaged text gets an entry of its own, so that none ever replaces another.
void KeepAside(const std::string& text) {
    for (int number = 1;; ++number) {
        const std::string entry = Format("{}{}", kDamagedEntryStem, number);
        if (!ConfigManager::HasStoreKey(entry)) return ConfigManager::SetStoreString(entry, text, false);
        if (ConfigManager::GetStoreString(entry) == text) return;
    }
}

}  // namespace

void ConfigManager::LoadNewestSoundSave() {
    const auto load = [](const std::string& text) {
        AdoptSave(ParseStoredData(text, kSaveEntry));
        RefreshLoginDebug();
        ReadWhatTheBootNeeds();
    };
    const auto loads = [&](const std::string& text) {
        try {
            load(text);
            return true;
        } catch (const Error& error) {
            Log::Warning(Format("A stored save cannot be loaded: {}", error.what()));
            return false;
        }
    };

    const std::string stored = GetStoreString(kSaveEntry);
    if (stored.empty()) {
        load("");
    } else if (!loads(stored)) {
        const std::string lastLoaded = GetStoreString(kLastLoadedEntry);
        const bool isRestored = !lastLoaded.empty() && loads(lastLoaded);
        // When even the default save fails, the tables are at fault, and the error leaves the store untouched.
        if (!isRestored) load("");
        KeepAside(stored);
        if (!isRestored && !lastLoaded.empty()) KeepAside(lastLoaded);
        recoveryNotice = isRestored ? "存档已损坏，已恢复到上次启动时的进度。原存档另有保留。"
                                    : "存档已损坏，游戏从头开始。原存档另有保留。";
    }
    SetStoreString(kLastLoadedEntry, DATA_GAMESAVE.ToJson(), false);
}
