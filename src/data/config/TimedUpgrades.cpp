/*
 * Runs the timers that raise a hero's stat by one level after a wait. The running timers live in
 * upgradingList, grouped by hero, and are mirrored in the save under "upgrading".
 * UpdateUpgradingStatus is the one place that completes them; the video and skip paths only move a
 * timer's end and then call it. Server time is used throughout, for starting as well as for ending
 * a timer.
 */
#include "arena/FirebaseMP.h"
#include "data/ConfigManager.h"
#include "data/DebugManager.h"
#include "engine/Engine.h"

namespace {

using UpgradingHero = ConfigManager::UpgradingHero;
using UpgradingStat = ConfigManager::UpgradingStat;

// Has no fractions of a second, so a timer read back from the save is cut to whole seconds.
constexpr std::string_view kDatePattern = "yyyy-MM-ddTHH:mm:ss";

/// The entry of `list` whose `key` is `id`, or null.
template <class Entry>
Entry* FindEntry(std::vector<Entry>& list, std::string Entry::*key, const std::string& id) {
    const auto found = std::ranges::find(list, id, key);
    return found == list.end() ? nullptr : &*found;
}

UpgradingHero* FindHero(const std::string& heroId) {
    return FindEntry(ConfigManager::upgradingList, &UpgradingHero::heroId, heroId);
}

// The result points into the vectors of upgradingList, so it is good only until an entry is added
// or erased there.
UpgradingStat* FindTimer(const std::string& heroId, const std::string& statId) {
    UpgradingHero* hero = FindHero(heroId);
    return hero ? FindEntry(hero->stats, &UpgradingStat::statId, statId) : nullptr;
}

// The level goes in first because CheckUnlockSkill compares the stored levels with each skill's
// requirements.
void Finish(const std::string& heroId, const UpgradingStat& timer) {
    DebugManager::Log("UPGRADE FINISHED: " + timer.endTime.ToString());
    ConfigManager::ApplyUpgrade(heroId, timer.statId, 1);
    for (int skill = 1; skill <= ConfigManager::kSkillsPerHero; ++skill) ConfigManager::CheckUnlockSkill(heroId, skill);
}

}  // namespace

// The wait is that of the level being bought, one above the current one. A timer already running
// for the same stat is replaced and starts again. Only the list in memory changes here;
// SaveUpgrading copies it to the save data.
void ConfigManager::StartUpgrading(const std::string& heroId, const std::string& statId) {
    const DateTime now = FirebaseMP::GetServerTime();
    const UpgradingStat timer{statId, now,
                              now.AddSeconds(GetUpgradingTimeAtLevel(GetUpgradeLevel(heroId, statId) + 1))};
    if (UpgradingStat* running = FindTimer(heroId, statId)) {
        *running = timer;
    } else if (UpgradingHero* hero = FindHero(heroId)) {
        hero->stats.push_back(timer);
    } else {
        upgradingList.push_back({heroId, {timer}});
    }
}

// Gives seconds, as StartUpgrading passes the result to AddSeconds. Level 1 sums to about 3.13,
// rounds to 3 and yields 6; level 10 sums to about 155.25 and yields 310.
int ConfigManager::GetUpgradingTimeAtLevel(int level) {
    const auto x = static_cast<float>(level);
    return RoundToInt(2 * Round(1.42424f * x * x + 1.23636f * x + 0.466667f));
}

// Hands out a copy, which stays valid after the timer itself is erased.
std::optional<UpgradingStat> ConfigManager::GetUpgradingStat(const std::string& heroId, const std::string& statId) {
    const UpgradingStat* timer = FindTimer(heroId, statId);
    return timer ? std::optional(*timer) : std::nullopt;
}

// An empty heroId asks whether any hero at all has a timer.
bool ConfigManager::IsUpgradingHero(const std::string& heroId) {
    return std::ranges::any_of(upgradingList, [&](const UpgradingHero& hero) {
        return !hero.stats.empty() && (heroId.empty() || hero.heroId == heroId);
    });
}

void ConfigManager::UpdateUpgradingStatus() {
    if (upgradingList.empty()) return;
    const DateTime now = FirebaseMP::GetServerTime();
    std::vector<std::pair<std::string, UpgradingStat>> due;
    // Due timers are copied out before they are erased, so Finish works on data that no longer
    // depends on the list. Inserting at the front reverses the order: timers found as A, B, C are
    // finished as C, B, A.
    for (UpgradingHero& hero : upgradingList) {
        // Both the copying loop and the erase use this test with the same `now`, so they agree on
        // which timers are due.
        const auto isDue = [&](const UpgradingStat& timer) { return timer.endTime <= now; };
        for (const UpgradingStat& timer : hero.stats) {
            if (isDue(timer)) due.emplace(due.begin(), hero.heroId, timer);
        }
        std::erase_if(hero.stats, isDue);
    }
    std::erase_if(upgradingList, [](const UpgradingHero& hero) { return hero.stats.empty(); });
    if (due.empty()) return;

    // The timers leave the save before their levels enter it, or a killed game would apply them again.
    SaveUpgrading();
    for (const auto& [heroId, timer] : due) Finish(heroId, timer);
}

void ConfigManager::ReduceUpgradingByVideo(const std::string& charId, const std::string& statId) {
    UpgradingStat* timer = FindTimer(charId, statId);
    if (!timer) return;
    timer->endTime = timer->endTime.AddMinutes(-videoReduceUpgradingTime);
    // If the reduced end has already passed, the upgrade completes within this call. The pointer
    // must not be used afterwards, as the entry may be gone.
    UpdateUpgradingStatus();
}

void ConfigManager::SkipUpgrading(const std::string& charId, const std::string& statId) {
    UpgradingStat* timer = FindTimer(charId, statId);
    if (!timer) return;
    // An end equal to the current time counts as due, so the sweep that follows need not wait for
    // a later tick.
    timer->endTime = FirebaseMP::GetServerTime();
    UpdateUpgradingStatus();
}

void ConfigManager::BuildUpgradingList() {
    upgradingList.clear();
    for (const auto& [heroId, timers] : DATA_GAMESAVE["upgrading"].Members()) {
        UpgradingHero hero{heroId, {}};
        for (const auto& [statId, text] : timers.Members()) {
            // The saved text is `start|end`, as SaveUpgrading writes it.
            const std::vector<std::string> times = Split(text.ToString(), '|');
            hero.stats.push_back({statId, DateTime::Parse(At(times, 0)), DateTime::Parse(At(times, 1))});
        }
        upgradingList.push_back(std::move(hero));
    }
}

// Builds the whole object anew, so finished timers drop out of it. It only updates DATA_GAMESAVE;
// when upgrades complete, the SaveGame call in ApplyUpgrade follows.
void ConfigManager::SaveUpgrading() {
    const Json heroes = Json::Object();
    for (const UpgradingHero& hero : upgradingList) {
        const Json timers = Json::Object();
        for (const UpgradingStat& timer : hero.stats) {
            timers.Set(timer.statId,
                       timer.startTime.ToString(kDatePattern) + "|" + timer.endTime.ToString(kDatePattern));
        }
        heroes.Set(hero.heroId, timers);
    }
    DATA_GAMESAVE.Set("upgrading", heroes);
}
