/*
 * Converts a user's standing and line-up to and from JSON, names ranks for display, and makes up
 * random line-ups or variants of an existing one. Heroes read from a record and heroes drawn at
 * random are both built by MakeRival, for the Arena game type. Line-ups hold shared pointers, so
 * copied stats refer to the same heroes until an entry is replaced.
 */
#include "arena/ArenaStats.h"

#include "arena/FirebaseMP.h"
#include "arena/User.h"
#include "data/ConfigManager.h"
#include "data/HeroStats.h"
#include "data/Utils.h"
#include "engine/Engine.h"

namespace {

using enum HeroStatId;
// HeroesToDictionary writes the upgrades under these keys and ReadRival reads them by name, so a
// key changed here must change there too.
constexpr std::pair<const char*, HeroStatId> kUpgradeKeys[] = {{"he", Health}, {"ma", Mana},  {"ar", Armor},
                                                               {"re", Resist}, {"me", Melee}, {"sp", Spell}};

constexpr std::pair<const char*, const char*> kTierTitles[] = {
    {"Bronze", "青铜"}, {"Silver", "白银"}, {"Gold", "黄金"}, {"Crystal", "水晶"}, {"Legend", "传奇"}};

int LineUpSize(ArenaRankType rType) { return rType == ArenaRankType::team ? 3 : 1; }

int Draw(ArenaStats::Range range) { return Random::Game().Int(range[0], range[1] + 1); }

// An empty emblem id gives a hero without an emblem, which matches the empty "em" that
// HeroesToDictionary writes for one.
std::shared_ptr<HeroStats> MakeRival(const std::string& heroId, int level, const HeroStatUpgrades& upgrades,
                                     const std::string& emblemId, float statOffset = 0) {
    const auto emblem = emblemId.empty() ? std::nullopt : std::optional(EmblemStats(emblemId, 1));
    return std::make_shared<HeroStats>(heroId, level, GameType::Arena, false, nullptr, 1, upgrades, emblem,
                                       std::nullopt, std::nullopt, "", statOffset);
}

std::shared_ptr<HeroStats> ReadRival(const std::string& heroId, const Json& hero) {
    // The arguments go by position: health, mana, armor, resist, melee, spell.
    const HeroStatUpgrades upgrades(hero["he"].ToInt(), hero["ma"].ToInt(), hero["ar"].ToInt(), hero["re"].ToInt(),
                                    hero["me"].ToInt(), hero["sp"].ToInt());
    return MakeRival(heroId, hero["lv"].ToInt(), upgrades, hero["em"].ToString());
}

}  // namespace

ArenaStats ArenaStats::FromJson(const Json& jData, ArenaRankType rType, const std::string& userId,
                                const ArenaStats* oldStats) {
    ArenaStats stats{.rType = rType,
                     .rank = jData["rank"].ToInt(),
                     .arenaId = jData["arenaId"].ToString(),
                     .streak = jData["streak"].ToInt(),
                     .reward = jData.Get("reward", kNoReward).ToInt(),
                     .lastArenaEnded = DateTime(jData.Get("lastA", 0).ToLong())};
    // There may be no local user yet, hence the null check.
    const bool isMine = FirebaseMP::myUser && FirebaseMP::myUser->userId == userId;
    if (rType == ArenaRankType::solo && stats.arenaId.empty() && isMine)
        Log::Warning("SET EMPTY ARENA ID FOR MYUSER: " + userId);

    // Heroes already known win over those in the record and are not built again; the other fields
    // are always taken from the new record.
    if (oldStats && !oldStats->heroes.empty()) {
        stats.heroes = oldStats->heroes;
        return stats;
    }
    for (const auto& [heroId, hero] : jData.Get("heroes", Json::Object()).Members())
        stats.heroes.push_back(ReadRival(heroId, hero));
    return stats;
}

Json ArenaStats::ToDictionary() const {
    const Json record = Json::Object({{"arenaId", arenaId}, {"rank", rank}, {"streak", streak}, {"reward", reward}});
    // The end time and the heroes are left out when unset, and FromJson falls back to ticks 0 and
    // an empty line-up.
    if (lastArenaEnded > DateTime()) record.Set("lastA", lastArenaEnded.Ticks());
    if (!heroes.empty()) record.Set("heroes", HeroesToDictionary());
    return record;
}

Json ArenaStats::HeroesToDictionary() const {
    const Json lineUp = Json::Object();
    for (const auto& hero : heroes) {
        const Json entry = Json::Object({{"lv", hero->heroLevel}});
        // Each hero must carry upgradeStats with all six stats, because value() throws without
        // them.
        for (const auto& [key, stat] : kUpgradeKeys) entry.Set(key, hero->upgradeStats.value().upgradeLevels.at(stat));
        entry.Set("em", hero->emblemStats ? hero->emblemStats->emblemId : "");
        lineUp.Set(hero->heroId, entry);
    }
    return lineUp;
}

int ArenaStats::GetPowerRating() const {
    int sum = 0;
    for (const auto& hero : heroes) sum += hero->powerRating;
    // Whole-number division drops the fraction: ratings of 100 and 101 give 100. The empty case
    // avoids dividing by zero.
    return heroes.empty() ? 0 : sum / Count(heroes);
}

// The rank is used directly as an index into the flat list of ranks.
std::string ArenaStats::GetRankName() const { return At(FirebaseMP::flatRankConfig, rank).name; }

// A tier that is not in the table is shown under its own id.
std::string ArenaStats::TierTitle(const std::string& tier) {
    for (const auto& [id, title] : kTierTitles) {
        if (tier == id) return title;
    }
    return tier;
}

std::string ArenaStats::ShownRankName(const std::string& rankName) {
    // Only what follows the last space is kept as it is: "Gold II" splits into "Gold" and " II"
    // and becomes "黄金 II". A name without a space is looked up whole.
    const size_t space = rankName.rfind(' ');
    if (space == std::string::npos) return TierTitle(rankName);
    return TierTitle(rankName.substr(0, space)) + rankName.substr(space);
}

int ArenaStats::GetPowerDif() const { return At(FirebaseMP::flatRankConfig, rank).powerDif; }

std::array<int, 2> ArenaStats::GetRankIndex() const { return FirebaseMP::GetRankIndex(rank); }

void ArenaStats::SyncHeroes() {
    const Record<User>& me = FirebaseMP::myUser;
    // Compares addresses, so only the very objects held by the local user are synced. A copy of
    // them, or another user's stats, keeps its heroes as they were.
    if (!me || (me->soloStats.get() != this && me->teamStats.get() != this)) return;
    for (auto& hero : heroes) hero = HeroStats::GetPlayerHeroStats(hero->heroId, GameType::Arena);
}

ArenaStats ArenaStats::GenRandom(ArenaRankType rType, std::optional<Range> lvlRange, std::optional<Range> upgRange,
                                 std::optional<Range> strRange) {
    ArenaStats stats{.rType = rType};
    stats.streak = Draw(strRange.value_or(Range{-FirebaseMP::maxStreak, FirebaseMP::maxStreak}));
    stats.heroes = GenRandomHeroStats(rType, lvlRange, upgRange);
    return stats;
}

ArenaStats::LineUp ArenaStats::GenRandomHeroStats(ArenaRankType rType, std::optional<Range> lvlRange,
                                                  std::optional<Range> upgRange) {
    const Range levels = lvlRange.value_or(Range{0, ConfigManager::maxHeroLevel});
    // The upgrade limit follows the highest level allowed, not the level drawn: a top level of 3
    // gives 29, and a top level of 0 gives -1, which is raised to 1. It never exceeds
    // maxUpgradeLevel.
    const Range upgrades = upgRange.value_or(Range{0, Clamp(10 * levels[1] - 1, 1, ConfigManager::maxUpgradeLevel)});
    LineUp lineUp;
    for (const int index : Utils::GetRandomIndexes(Count(ConfigManager::baseHeroIds), LineUpSize(rType))) {
        // One draw serves both mana and spell, so the two upgrades are always equal.
        const int manaAndSpell = Draw(upgrades);
        const int level = Draw(levels);
        // Braces make the draws run from left to right, which parentheses would not promise. With
        // a seeded generator, a different order would give different heroes.
        const HeroStatUpgrades drawn{Draw(upgrades), manaAndSpell,   Draw(upgrades),
                                     Draw(upgrades), Draw(upgrades), manaAndSpell};
        lineUp.push_back(
            MakeRival(At(ConfigManager::baseHeroIds, index), level, drawn, ConfigManager::GetRandomEmblemId()));
    }
    return lineUp;
}

// Fills in only the heroes of the result; its other fields keep their defaults. Each new hero
// takes over the level and upgrades of one in this line-up, with another draw of hero and emblem.
ArenaStats ArenaStats::OffsetClone(float statOffset) const {
    ArenaStats clone;
    if (heroes.empty()) return clone;
    try {
        int highestRarity = 0;
        for (const auto& hero : heroes) highestRarity = std::max(highestRarity, hero->rarity());
        std::vector<std::string> candidates = ConfigManager::baseHeroIds;
        // Heroes up to one step rarer than the rarest here stay in the draw: if that is 2, those
        // of 4 and above are removed.
        std::erase_if(candidates, [&](const std::string& id) { return HeroStats::GetRarity(id) > highestRarity + 1; });

        const std::vector<int> drawn = Utils::GetRandomIndexes(Count(candidates), LineUpSize(rType));
        for (const auto& hero : heroes) {
            // The number of heroes made so far is the index of the next draw, so the line-up must
            // not be longer than LineUpSize allows.
            const std::string& heroId = At(candidates, At(drawn, Count(clone.heroes)));
            clone.heroes.push_back(MakeRival(heroId, Clamp(hero->heroLevel, 0, ConfigManager::maxHeroLevel),
                                             hero->upgradeStats.value(), ConfigManager::GetRandomEmblemId(),
                                             statOffset));
        }
    } catch (const std::exception& error) {
        // The heroes made before the failure are still returned.
        Log::Problem(error.what());
    }
    return clone;
}

ArenaStats::Range ArenaStats::GetOffsetRange(int ori, float offset) {
    // For 10 and an offset of 0.25, 7.5 and 12.5 round up to 8 and 13, and the result is {8, 14}.
    // The added 1 keeps the upper end above the lower for 0 as well, which gives {0, 1}.
    return {CeilToInt((1 - offset) * ori), CeilToInt((1 + offset) * ori) + 1};
}
