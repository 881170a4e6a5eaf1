/*
 * Brings an older save up to date by running a fixed list of steps over it. Each step decides for
 * itself whether it is needed, either by a marker it leaves behind or by the old shape of the
 * data, so running the list again does not repeat a conversion. The steps change the save in
 * memory, and MigrateSave does not store it afterwards.
 */
#include <charconv>

#include "arena/FirebaseMP.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"

namespace {

constexpr std::string_view kLastSettingFix = "2.1.37";
constexpr int kOldTeamSize = 6;
constexpr int kOldGloryRate = 180;

/// Upgrades moved to new prices, so the old ones are refunded.
void ConvertToV20(const Json& save) {
    if (save.ContainsKey("isV20")) return;
    if (save["timePlayed"].ToFloat() > 0) {
        // Has to be read before ResetUpgrades, since the refund is worked out from the upgrades
        // that call takes away.
        const float refund = ConfigManager::GetTotalGoldUpgraded();
        Log::Info("REFUND GOLD " + ToText(refund));
        save.Set("gold", RoundToInt(refund + save["gold"].ToDouble()));
        ConfigManager::ResetUpgrades();
    }
    // Set for unplayed saves too, so upgrades bought later at the new prices are not refunded.
    save.Set("isV20", true);
}

/// The numbers of a version such as "2.10.0", which comes after "2.9"; none for a text that is no version.
std::optional<std::vector<int>> VersionNumbers(std::string_view version) {
    std::vector<int> numbers;
    for (const std::string& part : Split(version, '.')) {
        int number = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        // The number must fill the whole part, so "37b" or an empty part makes the text no version
        // at all.
        if (part.empty() || error != std::errc() || end != part.data() + part.size()) return std::nullopt;
        numbers.push_back(number);
    }
    return numbers;
}

/// A later version of the game wrote this save and ran its own settings fix, which this one must not undo.
bool IsFixedByALaterVersion(std::string_view marker) {
    const auto fixed = VersionNumbers(marker);
    // Vectors compare number by number from the left: "2.2" is later than "2.1.37" because 2 > 1,
    // while "2.1.4" is earlier because 4 < 37. Compared as text, the second would come out wrong.
    return fixed && *fixed > *VersionNumbers(kLastSettingFix);
}

void FixSettings(const Json& save) {
    const std::string marker = save.Get("settingFixed", "").ToString();
    if (marker == kLastSettingFix || IsFixedByALaterVersion(marker)) return;
    save.Set("settingFixed", kLastSettingFix);
    ConfigManager::SETTING_HD(false);
    ConfigManager::SetHD(false);
}

/// The hero's id lost its blank.
void FixGreenArrow(const Json& save) {
    if (!save["bosses"].ContainsKey("Green Arrow")) return;
    // The record under the new id must already exist, as only keys it has are filled.
    const Json renamed = save["bosses"]["GreenArrow"];
    for (const auto& [key, value] : save["bosses"].Remove("Green Arrow").Members()) {
        // Text, numbers and flags are carried over, while lists and objects keep the new record's
        // values.
        const bool isPlain = value.IsString() || value.IsNumber() || value.IsBool();
        if (isPlain && renamed.ContainsKey(key)) renamed.Set(key, value);
    }
}

/// Every emblem but the first is taken back.
void FixEmblem(const Json& save) {
    if (save.Get("isEmblemFixed", false).ToBool()) return;
    const Json emblems = save["equipped"]["emblems"];
    for (int i = 1; i < emblems.Count(); ++i) {
        if (emblems[i].ToInt() == 1) emblems.Set(i, 0);
    }
    // Without this marker, emblems gained later would be taken back as well.
    save.Set("isEmblemFixed", true);
}

// Rebuilds a missing total from the experience of all heroes. A total above 0 is left alone, so
// the sum is not taken again.
void FixAccountExp(const Json& save) {
    if (save["accountExp"].ToFloat() > 0) return;
    float total = 0;
    for (const Json& hero : save["bosses"].Values()) total += hero["exp"].ToFloat();
    save.Set("accountExp", total);
}

void Fix5Heroes(const Json& save) {
    // The old size is the marker: once the sixth slot is gone the count is 5 and the step no
    // longer applies.
    if (save["teamHeroes"].Count() != kOldTeamSize) return;
    for (const char* slots : {"teamHeroes", "teamHealth", "teamRevived"}) {
        // The health and revival lists can be shorter than the team, and then they have no sixth
        // entry to lose.
        if (save[slots].Count() >= kOldTeamSize) save[slots].RemoveAt(kOldTeamSize - 1);
    }
}

void FixVersusCooldown(const Json& save) {
    if (!save.ContainsKey("versusCooldown") || save.ContainsKey("versusCooldownFixed")) return;
    save.Set("versusCooldownFixed", FirebaseMP::Today().Ticks());
    save.Remove("versusCooldown");
}

/// Planets open from the last one down.
void UnlockPlanetsBehindKilledBosses(const Json& planets) {
    // A killed boss at index i opens planet i - 1: kills at 3 and 2 open 2 and 1. The loop stops
    // at 1 because nothing lies behind the lord at 0.
    for (int i = planets.Count() - 1; i >= 1; --i) {
        if (planets[i].Get("bossKills", 0).ToInt() <= 0) continue;
        Log::Info(planets.GetKeyByIndex(i) + " boss killed > unlock next planet");
        planets[i - 1].Set("isUnlocked", true);
    }
}

void FixPlanetLock(const Json& save) {
    if (save.ContainsKey("planetLockFixed20180203")) return;
    save.Set("planetLockFixed20180203", true);
    for (const Json& system : save["galaxy"].Values()) {
        if (system["isUnlocked"].ToBool()) UnlockPlanetsBehindKilledBosses(system["planets"]);
    }
    const std::string planetId = save["currentPlanet"].ToString();
    if (planetId.empty()) return;
    const Json planet = save["galaxy"][save["currentStarSystem"].ToString()]["planets"][planetId];
    // Checked after the unlocking above, so a player on a planet that was just opened stays there.
    if (!planet["isUnlocked"].ToBool()) ConfigManager::LeaveCurrentPlanet();
}

void ConvertGlory(const Json& save) {
    if (save["gloryRate"].ToInt() != kOldGloryRate) return;
    // Setting the rate to 1 keeps the glory from being multiplied again. A balance of 2.5 becomes
    // 2.5 * 180 = 450.
    save.Set("gloryRate", 1);
    save.Set("glory", RoundToInt(save["glory"].ToDouble() * kOldGloryRate));
}

}  // namespace

void ConfigManager::MigrateSave() {
    // The steps run in the order listed. A new one must take the save as its only argument and be
    // able to tell that it has already run.
    for (const auto migrate : {ConvertToV20, FixSettings, FixGreenArrow, FixEmblem, FixAccountExp, Fix5Heroes,
                               FixVersusCooldown, FixPlanetLock, ConvertGlory}) {
        migrate(DATA_GAMESAVE);
    }
}
