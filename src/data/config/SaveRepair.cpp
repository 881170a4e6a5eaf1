#include <cmath>
#include <functional>
#include <optional>
#include <variant>

#include "data/ConfigManager.h"
#include "data/SaveKinds.h"
#include "engine/Engine.h"

namespace {

/// Longer than any text that the game writes, and short enough that a flush stays quick.
constexpr size_t kLongestText = 1024;
/// The name that the player types.
constexpr size_t kLongestName = 64;
constexpr std::string_view kNameKey = "nameAccount";

struct Range {
    std::string_view path;
    double least;
    double (*most)();
};

/// Values that read as numbers, yet whose rules go wrong outside these bounds. A `*` stands for any one key.
const Range kRanges[] = {
    {"userStats.vipLevel", 0, [] { return static_cast<double>(ConfigManager::CONFIG_VIP.Count()); }},
    {"bosses.*.level", 0, [] { return static_cast<double>(ConfigManager::maxHeroLevel); }},
    {"bosses.*.upgrades.*", 0, [] { return static_cast<double>(ConfigManager::maxUpgradeLevel); }},
};

bool IsPathOf(std::string_view pattern, const std::string& path) {
    const std::vector<std::string> wanted = Split(Replace(pattern, "[*]", ".*"), '.');
    const std::vector<std::string> given = Split(Replace(Replace(path, "[", "."), "]", ""), '.');
    if (wanted.size() != given.size()) return false;
    for (size_t i = 0; i < wanted.size(); ++i) {
        if (wanted[i] != "*" && wanted[i] != given[i]) return false;
    }
    return true;
}

std::string PathTo(const std::string& parent, const std::string& key) {
    return parent.empty() ? key : Format("{}.{}", parent, key);
}

bool ReadsAs(const Json& value, auto read) {
    try {
        std::invoke(read, value);
        return true;
    } catch (const Error&) {
        return false;
    }
}

bool IsWithinRange(const Json& value, const std::string& path) {
    const double number = value.ToDouble();
    if (!std::isfinite(number)) return false;
    for (const Range& range : kRanges) {
        if (IsPathOf(range.path, path) && (number < range.least || number > range.most())) return false;
    }
    return true;
}

/// Whole numbers are read as ints, but for fractions and dates kept as ticks.
bool IsOfKind(SaveKind kind, const std::string& path) {
    return std::ranges::any_of(
        kSaveKinds, [&](const SaveValue& value) { return value.kind == kind && IsPathOf(value.path, path); });
}

/// Where the default holds a whole number, a fraction or a number past an int's range fails every read but a few.
bool ReadsAsNumber(const Json& value, const std::string& path) {
    if (IsOfKind(SaveKind::Fraction, path)) return ReadsAs(value, &Json::ToFloat);
    if (IsOfKind(SaveKind::Ticks, path)) return ReadsAs(value, [](const Json& ticks) { DateTime(ticks.ToLong()); });
    return ReadsAs(value, &Json::ToInt);
}

bool IsSound(const Json& value, const Json& reference, const std::string& path) {
    switch (reference.GetKind()) {
        case Json::Kind::Integer: return ReadsAsNumber(value, path) && IsWithinRange(value, path);
        case Json::Kind::Real: return ReadsAs(value, &Json::ToDouble) && IsWithinRange(value, path);
        case Json::Kind::Bool: return ReadsAs(value, &Json::ToBool);
        // A number or a bool reads as text too, and emblem ids are written as numbers.
        case Json::Kind::Text: return !value.IsObject() && !value.IsArray() && value.ToString().size() <= kLongestText;
        case Json::Kind::Array: return value.IsArray();
        case Json::Kind::Object: return value.IsObject();
        default: return true;
    }
}

/// Heroes and planets: several records by id, all with the same keys.
bool IsMapOfRecords(const Json& reference) {
    if (reference.Count() < 2 || !reference[0].IsObject()) return false;
    const std::vector<std::string> keys = reference[0].Keys();
    return std::ranges::all_of(reference.Values(), [&](const Json& v) { return v.IsObject() && v.Keys() == keys; });
}

/// Items and cubes: amounts by id, where one that is missing is none.
bool IsMapOfCounts(const std::string& path) { return path == "gacha" || path.starts_with("inventory."); }

struct AddedModel {
    std::string_view path;
    Json (*model)();
};

Json UndoneLesson() { return Json::Object({{"isDone", false}}); }

/// What the game adds to a save after its start, and reads as it wrote it.
const AddedModel kAddedModels[] = {
    {"achievements", [] { return ConfigManager::FreshAchievements(); }},
    {"tutorial.*", UndoneLesson},
    {"tutorialGUI.*", UndoneLesson},
    // Only ever written as true once the old emblems were taken back, which must not happen twice.
    {"isEmblemFixed", [] { return Json(true); }},
    // An unknown version of the settings fix only makes it run again.
    {"settingFixed", [] { return Json(""); }},
};

/// A record that the default lacks among records of one shape has that shape; any other value it lacks is unknown.
Json ModelFor(const Json& reference, const std::string& key, const std::string& path) {
    if (reference.ContainsKey(key)) return reference[key];
    for (const AddedModel& added : kAddedModels) {
        if (IsPathOf(added.path, path)) return added.model();
    }
    return IsMapOfRecords(reference) ? reference[0] : nullptr;
}

/// What the repair of one save reads besides it, and what it tells: older copies of the save, each read only once a
/// value needs one, and the top-level keys whose values it took from them or from the default.
class Repairing {
public:
    /// A key of an object or a position in a list.
    using Member = std::variant<std::string, int>;

    explicit Repairing(const std::vector<std::string>& copies) : texts_(copies) {}

    /// Into a member for as long as it lives.
    class Step {
    public:
        Step(Repairing& repairing, Member at) : steps_(repairing.steps_) { steps_.push_back(std::move(at)); }
        ~Step() { steps_.pop_back(); }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        std::vector<Member>& steps_;
    };

    /// The first copy's value here that `isSound` accepts; none if no copy holds one.
    Json SoundCopy(const std::function<bool(const Json&)>& isSound) {
        for (const Json& root : Roots()) {
            Json value = root;
            for (const Member& step : steps_) value = At(value, step);
            if (!value.IsNull() && isSound(value)) return value.Clone();
        }
        return nullptr;
    }

    void Note(const Json& taken) {
        const std::string& key = std::get<std::string>(steps_.front());
        (taken.IsNull() ? repairs.toDefault : repairs.fromCopy).insert(key);
    }

    ConfigManager::ValueRepairs repairs;

private:
    static Json At(const Json& value, const Member& step) {
        if (const auto* key = std::get_if<std::string>(&step)) return value.IsObject() ? value.Get(*key) : nullptr;
        const int index = std::get<int>(step);
        return value.IsArray() && index < value.Count() ? value[index] : nullptr;
    }

    const std::vector<Json>& Roots() {
        if (roots_) return *roots_;
        roots_.emplace();
        for (const std::string& text : texts_) {
            try {
                if (const Json root = Json::Parse(text, "a copy of the save"); root.IsObject()) roots_->push_back(root);
            } catch (const Error&) {
                // A copy that does not read has nothing to give.
            }
        }
        return *roots_;
    }

    const std::vector<std::string>& texts_;
    std::optional<std::vector<Json>> roots_;
    std::vector<Member> steps_;
};

void RepairValue(const Json& parent, const auto& at, const Json& reference, const std::string& path,
                 Repairing& repairing);

void RepairMembers(const Json& save, const Json& reference, const std::string& path, Repairing& repairing) {
    if (save.IsObject() && reference.IsObject()) {
        for (const std::string& key : save.Keys()) {
            const Json model = ModelFor(reference, key, PathTo(path, key));
            const Repairing::Step step(repairing, key);
            if (!model.IsNull()) {
                RepairValue(save, key, model, PathTo(path, key), repairing);
            } else if (IsMapOfCounts(path) && !ReadsAs(save[key], &Json::ToDouble)) {
                const Json count = repairing.SoundCopy([](const Json& copy) { return ReadsAs(copy, &Json::ToDouble); });
                repairing.Note(count);
                Log::Warning(Format("The save's {} cannot be read and is {}", PathTo(path, key),
                                    count.IsNull() ? "dropped" : "taken from an older copy"));
                count.IsNull() ? void(save.Remove(key)) : save.Set(key, count);
            }
        }
    } else if (save.IsArray() && reference.IsArray() && reference.Count() > 0) {
        for (int i = 0; i < save.Count(); ++i) {
            const Repairing::Step step(repairing, i);
            RepairValue(save, i, reference[std::min(i, reference.Count() - 1)], Format("{}[{}]", path, i), repairing);
        }
    }
}

void RepairValue(const Json& parent, const auto& at, const Json& reference, const std::string& path,
                 Repairing& repairing) {
    const Json value = parent[at];
    // A null reads as no number, bool or text, and a map or list made afresh for it would lack what the default holds.
    if (value.IsNull() || !IsSound(value, reference, path)) {
        const Json copy = repairing.SoundCopy([&](const Json& held) { return IsSound(held, reference, path); });
        repairing.Note(copy);
        if (copy.IsNull()) {
            Log::Warning(Format("The save's {} cannot be read and takes its default", path));
            return parent.Set(at, reference.Clone());
        }
        Log::Warning(Format("The save's {} cannot be read and is taken from an older copy", path));
        parent.Set(at, copy);
        return RepairMembers(copy, reference, path, repairing);
    }
    RepairMembers(value, reference, path, repairing);
}

/// Drops every text too long to be the game's own, wherever it lies.
void DropLongTexts(const Json& value, const std::string& path) {
    if (!value.IsObject() && !value.IsArray()) return;
    for (int i = value.Count() - 1; i >= 0; --i) {
        const std::string place = value.IsObject() ? PathTo(path, value.GetKeyByIndex(i)) : Format("{}[{}]", path, i);
        if (value[i].IsString() && value[i].ToString().size() > kLongestText) {
            Log::Warning(Format("The save's {} is too long and is dropped", place));
            value.IsObject() ? void(value.Remove(value.GetKeyByIndex(i))) : value.RemoveAt(i);
        } else {
            DropLongTexts(value[i], place);
        }
    }
}

void CapName(const Json& save) {
    if (!save.Get(kNameKey).IsString()) return;
    const std::u32string name = DecodeUtf8(save[kNameKey].ToString());
    if (name.size() > kLongestName) save.Set(kNameKey, EncodeUtf8(name.substr(0, kLongestName)));
}

/// A hero can only wear an emblem that the tables know and the player owns; any other is taken off.
void TakeOffUnknownEmblems(const Json& save) {
    const Json owned = save.Get("equipped").Get("emblems");
    if (!save.Get("bosses").IsObject()) return;
    for (const auto& [heroId, hero] : save["bosses"].Members()) {
        if (!hero.IsObject() || hero.Get("emblem").IsNull()) continue;
        const std::string worn = hero["emblem"].ToString();
        const bool isKnown = ConfigManager::CONFIG_Equips.Get("emblem").ContainsKey(worn) && owned.ContainsKey(worn);
        if (worn.empty() || isKnown) continue;
        Log::Warning(Format("The save's bosses.{}.emblem is no emblem that the player owns and is taken off", heroId));
        hero.Set("emblem", "");
    }
}

bool HasPlanet(const Json& save, const std::string& system, const std::string& planet) {
    const Json planets = save.Get("galaxy").Get(system).Get("planets");
    return planets.IsObject() && planets.ContainsKey(planet);
}

/// The planet that the player stands on lies in the star system that the player is in, or the map cannot open. What
/// the save lacks, completion takes from the default.
void LeaveUnknownPlanet(const Json& save, const Json& reference) {
    const std::string system = save.Get("currentStarSystem", reference.Get("currentStarSystem", "")).ToString();
    const std::string planet = save.Get("currentPlanet", "").ToString();
    if (planet.empty() || HasPlanet(save, system, planet) || HasPlanet(reference, system, planet)) return;
    Log::Warning("The save's currentPlanet is no planet of its star system and takes its default");
    save.Set("currentPlanet", reference["currentPlanet"].Clone());
}

constexpr std::string_view kFirstTimeKey = "isFirstTime";

bool IsTrue(const Json& value) { return !value.IsNull() && ReadsAs(value, &Json::ToBool) && value.ToBool(); }

bool IsAboveZero(const Json& value) {
    return !value.IsNull() && ReadsAs(value, &Json::ToDouble) && value.ToDouble() > 0;
}

bool AnyRecordHolds(const Json& records, std::string_view flag) {
    if (!records.IsObject()) return false;
    return std::ranges::any_of(records.Values(), [&](const Json& record) { return IsTrue(record.Get(flag)); });
}

/// What only a game past its opening fight holds: a lesson done or skipped, a screen of the menus opened, a fight
/// booked, experience earned, a hero of the player's own.
bool HasBeenPlayed(const Json& save) {
    constexpr std::string_view kLessonFlags[] = {"doneTutorial", "skippedTutorial", "doneTutorialGUI",
                                                 "skippedTutorialGUI"};
    constexpr std::string_view kCounts[] = {"wins", "losses", "versusPlays", "accountExp"};
    const Json screens = save.Get("openedScreens");
    return std::ranges::any_of(kLessonFlags, [&](std::string_view key) { return IsTrue(save.Get(key)); }) ||
           std::ranges::any_of(kCounts, [&](std::string_view key) { return IsAboveZero(save.Get(key)); }) ||
           IsAboveZero(save.Get("userStats").Get("userExp")) || AnyRecordHolds(save.Get("tutorial"), "isDone") ||
           AnyRecordHolds(save.Get("tutorialGUI"), "isDone") || AnyRecordHolds(save.Get("bosses"), "unlocked") ||
           (screens.IsArray() && screens.Count() > 0);
}

/// The first launch sends the player through the opening fight and overwrites the first launch's date, so a flag
/// that cannot be read is decided by what the rest of the save shows, and a played game is never taken for a new one.
void DecideFirstTime(const Json& save) {
    const bool isPlayed = HasBeenPlayed(save);
    Log::Warning(
        Format("The save's {} cannot be read; the save shows a {} game", kFirstTimeKey, isPlayed ? "played" : "new"));
    save.Set(kFirstTimeKey, !isPlayed);
}

}  // namespace

ConfigManager::ValueRepairs ConfigManager::RepairValues(const Json& save, const Json& reference,
                                                        const std::vector<std::string>& copies) {
    const Json firstTime = save.Get(kFirstTimeKey);
    const bool isFirstTimeLost = reference.ContainsKey(kFirstTimeKey) && save.ContainsKey(kFirstTimeKey) &&
                                 (firstTime.IsNull() || !ReadsAs(firstTime, &Json::ToBool));
    CapName(save);
    Repairing repairing(copies);
    RepairMembers(save, reference, "", repairing);
    DropLongTexts(save, "");
    TakeOffUnknownEmblems(save);
    LeaveUnknownPlanet(save, reference);
    // The flag is decided by the save rather than reset, so it costs the player nothing.
    if (isFirstTimeLost) {
        DecideFirstTime(save);
        repairing.repairs.toDefault.erase(std::string(kFirstTimeKey));
        repairing.repairs.fromCopy.erase(std::string(kFirstTimeKey));
    }
    return repairing.repairs;
}
