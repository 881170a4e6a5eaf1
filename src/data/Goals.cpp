/*
 * Reads and writes the JSON records of goals and words their descriptions. One sorting into
 * shelves drives both the check for something to claim and the display order. Descriptions pass
 * through fixed steps: values are filled in, counts of one become singular, and the endings still
 * left become plural.
 */
#include "data/Goals.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"

namespace {

// The order here is the display order, because `SortedForDisplay` compares these values.
enum class Shelf { ToClaim, UnderWay, NotBegun, Claimed };

Shelf ShelfOf(const Json& record) {
    if (Goals::IsClaimed(record)) return Shelf::Claimed;
    if (Goals::IsFinished(record)) return Shelf::ToClaim;
    return record["progress"].ToInt() > 0 ? Shelf::UnderWay : Shelf::NotBegun;
}

std::string ItemName(const std::string& itemId) {
    const int currency = IndexOf(ConfigManager::currencyTypes, itemId);
    if (currency >= 0) return At(ConfigManager::currencyTypeNames, currency);
    return ConfigManager::mergedInventoryConfig[itemId]["name"].ToString();
}

std::string ShownValue(std::string_view key, const std::string& value) {
    if (Contains(key, "Hero")) return ConfigManager::GetHeroName(value);
    if (key == "useId" || key == "gainId") return ItemName(value);
    // "heroGroup" has a small h, so the "Hero" test above does not catch it; its ids are separated
    // by '|'.
    if (key != "heroGroup") return value;
    std::vector<std::string> names = Split(value, '|');
    for (std::string& name : names) name = ConfigManager::GetHeroName(name);
    return Join(names, " and ");
}

/// "11 time(s)" also ends in "1 time(s)", so only a 1 that no digit precedes counts.
std::string MakeSingular(std::string text, std::string_view noun) {
    const std::string counted = Format("1 {}", noun);
    // For "match(es)" this turns "1 match(es)" into "1 match".
    const std::string singular = counted.substr(0, counted.find('('));
    for (size_t at = text.find(counted); at != std::string::npos; at = text.find(counted, at + 1)) {
        if (at == 0 || text.at(at - 1) < '0' || text.at(at - 1) > '9') text.replace(at, counted.size(), singular);
    }
    return text;
}

}  // namespace

void Goals::Begin(const Json& record, const std::string& id) {
    record.Set("id", id);
    record.Set("isUnlocked", false);
    record.Set("isRevealed", true);
    record.Set("isClaimed", false);
    record.Set("progress", 0);
    record.Set("timesDone", 0);
}

int Goals::Progress(int timesDone, int target) {
    // Also keeps a target of 0 away from the division below.
    if (timesDone >= target) return kFinished;
    // 199 of 200 would round to 100, so the clamp holds it at 99 until the target is reached.
    return Clamp(RoundToInt(static_cast<float>(timesDone) * kFinished / static_cast<float>(target)), 0, kFinished - 1);
}

bool Goals::AnyToClaim(const Json& records) {
    return std::ranges::any_of(records.Values(), [](const Json& record) { return ShelfOf(record) == Shelf::ToClaim; });
}

Json Goals::SortedForDisplay(const Json& records) {
    std::vector<std::string> ids = records.Keys();
    std::ranges::stable_sort(ids, {}, [&](const std::string& id) {
        const Shelf shelf = ShelfOf(records[id]);
        // Progress is negated so that 80 sorts before 30; equal keys keep the order of the
        // records.
        return std::pair(shelf, shelf == Shelf::UnderWay ? -records[id]["progress"].ToInt() : 0);
    });
    const Json sorted = Json::Object();
    for (const std::string& id : ids) sorted.Set(id, records[id]);
    return sorted;
}

std::string Goals::Describe(std::string text, const Json& vars, std::initializer_list<std::string_view> countedNouns) {
    for (const auto& [key, value] : vars.Members()) {
        const std::string mark = "{" + key + "}";
        if (Contains(text, mark)) text = Replace(text, mark, ShownValue(key, value.ToString()));
    }
    // Must come before the plural step, which removes the brackets that `MakeSingular` searches
    // for.
    for (const std::string_view noun : countedNouns) text = MakeSingular(std::move(text), noun);
    text = Replace(Replace(text, "(s)", "s"), "(es)", "es");
    return text.ends_with('.') || text.ends_with("。") ? text : text + ".";
}
