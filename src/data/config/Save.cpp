/*
 * Moves the save and small values between memory and the key-value store. Loading mends one known
 * break in the text, parses it, repairs values against the default and then fills in missing keys.
 * Saving turns all of DATA_GAMESAVE into text, stores it and flushes. SaveGame does nothing until
 * LOADED_ALL is set, or while SaveOnceAfter holds saves back.
 */
#include "arena/FirebaseMP.h"
#include "data/ConfigManager.h"
#include "data/ToastMessage.h"
#include "engine/Engine.h"
#include "engine/storage/KeyValueStore.h"

namespace {

// True while SaveOnceAfter runs its changes, so a SaveGame called from within them returns at
// once.
bool isSaveHeld = false;

/// An older version could lose the value of `versusCooldown`, which then ran into the next key.
constexpr std::string_view kRunTogetherKeys = R"("versusCooldown":"dmgBooster")";
// With this in place, `"versusCooldown":"dmgBooster":5`, which does not parse, becomes
// `"versusCooldown":{},"dmgBooster":5`.
constexpr std::string_view kSeparatedKeys = R"("versusCooldown":{},"dmgBooster")";

std::string StoreKey(std::string_view name, bool ignorePrefix) {
    return std::string(ignorePrefix ? "" : ConfigManager::betaPrefix).append(name);
}

// Trouble of any kind but the three named gets the general notice.
std::string FailedSaveNotice(KeyValueStore::WriteTrouble trouble) {
    using enum KeyValueStore::WriteTrouble;
    if (trouble == DiskFull) return "存档失败：磁盘空间不足";
    if (trouble == ReadOnly) return "存档失败：存档文件夹不能写入";
    if (trouble == Held) return "存档失败：存档正被另一个程序占用";
    return "存档失败：无法写入存档文件";
}

// Without `isSave` the value is only handed to the store, and no failure is told here.
void FlushIf(bool isSave) {
    if (!isSave) return;
    KeyValueStore::Current().Flush();
    ConfigManager::TellOfFailedSaves();
}

}  // namespace

void ConfigManager::TellOfFailedSaves() {
    // Without a toast to show it on, the failure waits to be told.
    if (!ToastMessage::instance()) return;
    if (const auto trouble = KeyValueStore::Current().NewFailure()) {
        ToastMessage::instance()->ShowUntilSeen(FailedSaveNotice(*trouble));
    }
}

void ConfigManager::SaveGame() {
    // A save that is missing or half migrated must never replace the stored one.
    if (!LOADED_ALL || isSaveHeld) return;
    // Stamped before the data becomes text, so the stored save carries its own time.
    StampSavedTime("lastSaveTime");
    SaveData("GameSave", DATA_GAMESAVE);
}

void ConfigManager::SaveOnceAfter(const std::function<void()>& changes) {
    // The earlier value is kept for nested calls: an inner call puts back true, its SaveGame
    // returns, and only the outermost call writes.
    const bool wasHeld = std::exchange(isSaveHeld, true);
    try {
        changes();
    } catch (...) {
        // After a throw the hold ends without a save; changes already made stay in memory and go
        // out with the next one.
        isSaveHeld = wasHeld;
        throw;
    }
    isSaveHeld = wasHeld;
    // The hold must be lifted first, or this call would return without writing.
    SaveGame();
}

Json ConfigManager::LoadData(std::string_view name, bool ignorePrefix) {
    return ParseStoredData(GetStoreString(name, ignorePrefix), name);
}

// Empty text gives the default and leaves `repairs` untouched.
Json ConfigManager::ParseStoredData(std::string_view text, std::string_view name,
                                    const std::vector<std::string>& copies, ValueRepairs* repairs) {
    if (isTest) Log::Info(Format("LOAD DATA full: {}: {}", name, text));
    if (text.empty()) return LoadConfig(name);
    const Json data = Json::Parse(Replace(text, kRunTogetherKeys, kSeparatedKeys), "the stored save");
    if (!data.IsObject()) Fail("the stored save is not an object");
    const Json reference = LoadConfig(name);
    // Repair changes `data` in place and may remove keys, so it comes before the completion below,
    // which fills such gaps from the default.
    const ValueRepairs made = RepairValues(data, reference, copies);
    if (repairs) *repairs = made;
    return ValidateDataRecusive(data, reference);
}

void ConfigManager::SaveData(std::string_view name, const Json& data) {
    std::string text = data.ToJson();
    if (isTest) Log::Info(text);
    SetStoreString(name, std::move(text), true);
}

Json ConfigManager::ValidateData(const Json& data, std::string_view name) {
    return ValidateDataRecusive(data, LoadConfig(name));
}

// Fills `targetData` in place and keeps what it already holds: {"a":{"x":1}} against
// {"a":{"x":0,"y":2},"b":3} becomes {"a":{"x":1,"y":2},"b":3}. Keys that only the target has stay
// too.
Json ConfigManager::ValidateDataRecusive(const Json& targetData, const Json& refData) {
    if (!refData.IsObject()) return targetData;
    for (const auto& [key, reference] : refData.Members()) {
        if (!targetData.ContainsKey(key)) {
            targetData.Set(key, reference);
        } else if (targetData[key].IsNull()) {
            targetData.Set(key, Json());
        } else if (targetData[key].IsObject()) {
            ValidateDataRecusive(targetData[key], reference);
        }
    }
    return targetData;
}

DateTime ConfigManager::GetSavedDate(std::string_view key) { return DateTime(DATA_GAMESAVE[key].ToLong()); }

void ConfigManager::StampSavedTime(std::string_view key) {
    const DateTime now = FirebaseMP::GetServerTime();
    // The saved time never moves back: with 500 stored and a server time of 400 it stays 500. A
    // missing key counts as 0.
    if (DATA_GAMESAVE.Get(key, 0).ToLong() < now.Ticks()) DATA_GAMESAVE.Set(key, now.Ticks());
}

bool ConfigManager::HasStoreKey(std::string_view name, bool ignorePrefix) {
    return KeyValueStore::Current().Has(StoreKey(name, ignorePrefix));
}

std::string ConfigManager::GetStoreString(std::string_view name, bool ignorePrefix) {
    return KeyValueStore::Current().GetText(StoreKey(name, ignorePrefix));
}

int ConfigManager::GetStoreInt(std::string_view name, bool ignorePrefix) {
    return KeyValueStore::Current().GetInt(StoreKey(name, ignorePrefix));
}

float ConfigManager::GetStoreFloat(std::string_view name, bool ignorePrefix) {
    return KeyValueStore::Current().GetFloat(StoreKey(name, ignorePrefix));
}

void ConfigManager::SetStoreString(std::string_view name, std::string data, bool isSave, bool ignorePrefix) {
    KeyValueStore::Current().SetText(StoreKey(name, ignorePrefix), std::move(data));
    FlushIf(isSave);
}

void ConfigManager::SetStoreInt(std::string_view name, int data, bool isSave, bool ignorePrefix) {
    KeyValueStore::Current().SetInt(StoreKey(name, ignorePrefix), data);
    FlushIf(isSave);
}

void ConfigManager::SetStoreFloat(std::string_view name, float data, bool isSave, bool ignorePrefix) {
    KeyValueStore::Current().SetFloat(StoreKey(name, ignorePrefix), data);
    FlushIf(isSave);
}

// The first read stores and flushes `initial`, so a later call with another `initial` still gets
// the stored number.
int ConfigManager::GetStoreIntOrCreate(std::string_view name, int initial) {
    if (!HasStoreKey(name)) SetStoreInt(name, initial, true);
    return GetStoreInt(name);
}

int ConfigManager::PlayThrough() { return GetStoreIntOrCreate("PlayThrough", 0); }

void ConfigManager::SetPlayThrough(int value) { SetStoreInt("PlayThrough", value, true); }
