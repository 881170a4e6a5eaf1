/*
 * Works out how far each achievement has come and hands the number to SetAchievementProgress.
 * UpdateAchievement is the way in: it looks up the kind's definition, gets a count from one of the
 * methods below or from CounterOf, and sets it under the kind's name plus a position. Counts are
 * worked out as totals on each call and not added up here, so a repeated call with unchanged data
 * gives the same number.
 */
#include <set>

#include "data/ConfigManager.h"
#include "data/ExtensionMethods.h"
#include "engine/Engine.h"
#include "match/GameManager.h"

using enum Achievement;

namespace {

// Fixed thresholds for the lower kinds. The expert kinds use maxHeroLevel and maxUpgradeLevel
// instead and move with them.
constexpr int kSeasonedHeroLevel = 3;
constexpr int kEntryUpgradeLevel = 5;
constexpr int kAdvancedUpgradeLevel = 20;

int VersusChainLength() {
    // Comes from the match set-up and not from the save, so it matters when this is called.
    const int index = GameManager::SetUp().versusGameIndex;
    Log::Info(Format(">>>> achievementSurvival {}", index));
    return index;
}

/// The count that all tiers of a kind share.
int CounterOf(Achievement kind) {
    switch (kind) {
        case achievementEmblemsCollector: return ConfigManager::GetTotalUnlockedEmblems();
        case achievementStarBoss: return ConfigManager::GetTotalSystemBossesKilled();
        case achievementLevelUp: return ConfigManager::GetTotalHeroesHaveLevel(kSeasonedHeroLevel);
        case achievementLevelUpExpert: return ConfigManager::GetTotalHeroesHaveLevel(ConfigManager::maxHeroLevel);
        case achievementUpgradeHeroEntry: return ConfigManager::GetTotalHeroesHaveMinUpgrade(kEntryUpgradeLevel);
        case achievementUpgradeHeroAdvanced: return ConfigManager::GetTotalHeroesHaveMinUpgrade(kAdvancedUpgradeLevel);
        case achievementUpgradeHeroExpert:
            return ConfigManager::GetTotalHeroesHaveMinUpgrade(ConfigManager::maxUpgradeLevel);
        case achievementSurvival: return VersusChainLength();
        case achievementPlayVersus: return ConfigManager::DATA_GAMESAVE["versusPlays"].ToInt();
        case achievementWinVersus: return ConfigManager::DATA_GAMESAVE["versusWins"].ToInt();
        case achievementCommander: return ConfigManager::GetTotalHeroesUnlocked();
        case achievementGoldMiner: return ConfigManager::GoldGained();
        // A new kind needs a case here or one of its own in UpdateAchievement, or it ends in this
        // Fail.
        default: Fail("{} has no counter", EnumName(kind));
    }
}

int CountSystemsWith(std::string_view flag) {
    return CountIf(ConfigManager::DATA_GAMESAVE["galaxy"].Values(),
                   [&](const Json& system) { return system[flag].ToBool(); });
}

}  // namespace

// cloneIndex is used just by the class and defeated-hero kinds, where it picks the one position to
// update. The others ignore it.
void ConfigManager::UpdateAchievement(Achievement achConfigId, int cloneIndex) {
    const std::string kind = EnumName(achConfigId);
    const Json definition = CONFIG_ACHIEVEMENTS[kind];
    // A definition without "clones" counts as one; 0 switches the kind off.
    if (definition.Get("clones", 1).ToInt() < 1) return;
    const Json vars = definition.Get("vars");
    // The id is the name with the position added, such as "achievementDefeatHero3" for position 3.
    const auto set = [&](int position, int count) { SetAchievementProgress(kind + ToText(position), count); };

    switch (achConfigId) {
        case achievementTutorialFinish:
            // Sets nothing while the tutorials are open, whereas the ads case below also writes a
            // 0.
            if (isAllTutsDone()) set(0, 1);
            break;
        case achievementRelativeTeam:
            // The index of the group is also the position, so heroGroup[2] completes position 2.
            // Groups that are not complete are left as they are.
            for (int group = 0; group < vars["heroGroup"].Count(); ++group) {
                if (GetHeroesTeamedUp(vars["heroGroup"][group].ToString())) set(group, 1);
            }
            break;
        case achievementClassCollectAll: set(0, GetTotalClassesUnlocked()); break;
        // The class text is put in capitals before it is parsed as a HeroClass name.
        case achievementClassCollect:
            set(cloneIndex,
                GetTotalHeroesUnlockedOfClass(ParseEnum<HeroClass>(ToUpper(vars["class"][cloneIndex].ToString()))));
            break;
        case achievementDefeatHero:
            // An index outside the hero list is skipped, so At is never asked for a hero that is
            // not there. Only Galaxy wins count.
            if (HasIndex(baseHeroIds, cloneIndex))
                set(cloneIndex, GetTotalWinsAgainstHero(At(baseHeroIds, cloneIndex), GameType::Galaxy));
            break;
        case achievementNobodyLikesAds: set(0, DATA_GAMESAVE["isAdsEnabled"].ToBool() ? 0 : 1); break;
        default: {
            // Worked out once and given to each tier alike. The length of "times" sets how many
            // tiers there are; its values are not compared here.
            const int count = CounterOf(achConfigId);
            for (int tier = 0; tier < Count(ToList(vars.Get("times"))); ++tier) set(tier, count);
        }
    }
}

bool ConfigManager::isAllTutsDone() {
    // Skipping the tutorial counts as finishing it.
    return DATA_GAMESAVE["doneTutorialGUI"].ToBool() || DATA_GAMESAVE["skippedTutorialGUI"].ToBool();
}

int ConfigManager::GetTotalSystemBossesKilled() { return CountSystemsWith("finalBossKilled"); }

int ConfigManager::GetTotalUnlockedSystems() { return CountSystemsWith("isUnlocked"); }

int ConfigManager::GetTotalHeroesHaveLevel(int level) {
    // Goes through the base heroes, not just the unlocked ones, and counts those at the level or
    // above it.
    return CountIf(baseHeroIds, [&](const std::string& id) { return GetHeroLevel(id) >= level; });
}

int ConfigManager::GetHeroMinUpgradeLevel(const std::string& heroId) {
    // Starts at the maximum so that any lower upgrade replaces it: 7, 5, 9 gives 5. A hero with no
    // upgrades listed therefore gets maxUpgradeLevel.
    int lowest = maxUpgradeLevel;
    for (const Json& level : GetHeroData(heroId)["upgrades"].Values()) lowest = std::min(lowest, level.ToInt());
    return lowest;
}

int ConfigManager::GetTotalHeroesHaveMinUpgrade(int upgradeLevel) {
    // The weakest upgrade decides: a hero with 7, 5, 9 counts for 5 but not for 6.
    return CountIf(baseHeroIds, [&](const std::string& id) { return GetHeroMinUpgradeLevel(id) >= upgradeLevel; });
}

bool ConfigManager::GetHeroesTeamedUp(const std::string& heroGroup) {
    // The group is a text such as "a|b", and each hero in it must be in teamHeroes. They need not
    // have been in one team together, as the list alone is asked.
    return std::ranges::all_of(Split(heroGroup, '|'),
                               [](const std::string& id) { return ContainsString(DATA_GAMESAVE["teamHeroes"], id); });
}

int ConfigManager::GetTotalClassesUnlocked() {
    // The set drops repeats, so three heroes of two classes count 2.
    std::set<int> classes;
    for (const std::string& id : GetUnlockedHeroIds()) classes.insert(GetHeroClassIndex(id));
    return Count(classes);
}

int ConfigManager::GetTotalHeroesUnlockedOfClass(HeroClass hClass) {
    return CountIf(GetUnlockedHeroIds(), [&](const std::string& id) { return GetHeroClass(id) == hClass; });
}

int ConfigManager::GetTotalWinsAgainstHero(const std::string& heroId, GameType gameType) {
    // A game type with no entry yet counts as 0 wins.
    return GetHeroData(heroId)["winsAgainst"].Get(EnumName(gameType), 0).ToInt();
}

bool ConfigManager::AnyHeroHasSkill(int skillIndex) {
    Log::Info(Format("CHECK ANY HERO HAS SKILL {}", skillIndex));
    // Looks through the heroes saved under "bosses" and stops at the first with this skill
    // unlocked. With none saved the answer is false.
    return std::ranges::any_of(DATA_GAMESAVE["bosses"].Values(),
                               [&](const Json& hero) { return hero["unlockSkill"][skillIndex].ToBool(); });
}
