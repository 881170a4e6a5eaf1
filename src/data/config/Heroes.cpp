/*
 * Joins what is fixed about a hero, read from the character config, with the player's progress,
 * kept under "bosses" in the save. GetUnlockedHeroIds filters that progress and feeds the totals,
 * the strongest hero and the most played list. UnlockHero is the main change of state: it sets the
 * flag first and then updates the team, achievements, statistics and analytics, several of which
 * count the unlocked heroes again from the save. The story figures at the end are read from the
 * save alone.
 */
#include "arena/UserStats.h"
#include "data/AnalyticManager.h"
#include "data/ConfigManager.h"
#include "data/ExtensionMethods.h"
#include "data/HeroStats.h"
#include "engine/Engine.h"

namespace {

constexpr const char* kBaseForm = "Goku";
constexpr const char* kAwakenedForm = "GokuMaster";

// A hero whose record has no play count yet counts as 0.
int TimesPlayed(const std::string& heroId) { return ConfigManager::GetHeroData(heroId).Get("timesPlayed", 0).ToInt(); }

/// A new player's first hero becomes the galaxy team and the chosen fighter.
void EnlistIfFirst(const std::string& heroId) {
    const Json& save = ConfigManager::DATA_GAMESAVE;
    const Json team = save["teamHeroes"];
    // One empty slot followed by a locked one marks a player who has not built a team yet. Once
    // the second slot is open the team is left alone, even if its first slot is empty.
    if (team[0].ToString() == ConfigManager::kEmptySlot && team[1].ToString() == ConfigManager::kLockedSlot)
        team.Set(0, heroId);
    // Tested apart from the team, so a missing fighter is filled in even when the team is already
    // set.
    if (save["character"].ToString().empty()) save.Set("character", heroId);
}

}  // namespace

// The result is the record inside the save, so a Set on it changes the player's progress directly.
Json ConfigManager::GetHeroData(const std::string& heroId) { return DATA_GAMESAVE["bosses"][heroId]; }

std::string ConfigManager::GetHeroName(const std::string& heroId) {
    return CONFIG_CHARACTERS[heroId]["name"].ToString();
}

// The number is a position in heroClassEnums, so reordering that list would change the class of
// existing heroes.
int ConfigManager::GetHeroClassIndex(const std::string& heroId) { return CONFIG_CHARACTERS[heroId]["type"].ToInt(); }

HeroClass ConfigManager::GetHeroClass(const std::string& heroId) {
    return At(heroClassEnums, GetHeroClassIndex(heroId));
}

std::string ConfigManager::GetHeroClassName(const std::string& heroId) { return EnumName(GetHeroClass(heroId)); }

std::string ConfigManager::GetStatTitle(const std::string& statKey) {
    static constexpr std::pair<const char*, const char*> kTitles[] = {
        {"Health", "生命值"}, {"Mana", "神力"},  {"Armor", "防御"},      {"Resist", "抵御"},
        {"Melee", "近战"},    {"Spell", "法术"}, {"CritRate", "暴击率"}, {"CritMult", "暴击伤害"}};
    for (const auto& [key, title] : kTitles) {
        if (statKey == key) return title;
    }
    // A stat without a title shows its own key, so the result still names the stat.
    return statKey;
}

// Ends with the class it began with, so the text reads as a circle: for the order A, B, C it is A
// > B > C > A. The class order must not be empty, as its first entry is read at the end.
std::string ConfigManager::GetClassString() {
    const auto coloured = [](int index) {
        return Format("<color=#{}>{}</color>", CONFIG_Game["classColors"][index].ToString(),
                      At(heroClassTitles, index));
    };
    std::string wheel;
    for (const int index : classOrder) wheel += coloured(index) + " > ";
    return wheel + coloured(classOrder.front());
}

// Absolute stats have one value shared by all heroes, stored in the game config under "base" and
// the stat's name. Other stats belong to the character and count as 0 when the config lacks them.
float ConfigManager::GetBaseStat(const std::string& heroId, HeroStatId statId) {
    if (Contains(HeroStats::absoluteStats, statId)) return CONFIG_Game["base" + EnumName(statId)].ToFloat();
    return CONFIG_CHARACTERS[heroId].Get(EnumName(statId), 0).ToFloat();
}

// The key is the stat's name in lower case with a suffix, so Health is looked up as "healthBonus".
float ConfigManager::GetHeroStatBonus(const std::string& heroId, HeroStatId statId) {
    return CONFIG_CHARACTERS[heroId][ToLower(EnumName(statId)) + "Bonus"].ToFloat();
}

bool ConfigManager::IsHeroId(const std::string& itemId) { return Contains(baseHeroIds, itemId); }

// Works on a copy, so baseHeroIds stays whole. The exclusions should leave at least one candidate
// to pick from.
std::string ConfigManager::GetRandomHeroId(const std::vector<std::string>& excludeId) {
    std::vector<std::string> candidates = baseHeroIds;
    for (const std::string& excluded : excludeId) RemoveFirst(candidates, excluded);
    return Random::Game().Pick(candidates);
}

bool ConfigManager::IsHeroUnlocked(const std::string& heroId) { return GetHeroData(heroId)["unlocked"].ToBool(); }

std::vector<std::string> ConfigManager::GetUnlockedHeroIds() {
    std::vector<std::string> ids = DATA_GAMESAVE["bosses"].Keys();
    std::erase_if(ids, [](const std::string& id) { return !IsHeroUnlocked(id); });
    return ids;
}

int ConfigManager::GetTotalHeroesUnlocked() { return Count(GetUnlockedHeroIds()); }

// Each id is followed by a semicolon, the last one too: "A;B;". Without unlocked heroes the text
// is empty.
std::string ConfigManager::GetHeroesString() {
    std::string text;
    for (const std::string& id : GetUnlockedHeroIds()) text += id + ";";
    return text;
}

// Returns false for a hero already unlocked before anything is changed, so the account experience
// and the reports below are given once for each hero.
bool ConfigManager::UnlockHero(const std::string& heroId) {
    if (IsHeroUnlocked(heroId)) return false;
    // Must come before the statistics below, since GetTotalHeroesUnlocked and GetHeroesString read
    // this flag again and would miss the new hero.
    GetHeroData(heroId).Set("unlocked", true);
    GetOrAddArray(DATA_GAMESAVE, "newHeroUnlock").Add(heroId);
    EnlistIfFirst(heroId);
    Log::Info("UNLOCK NEW HERO: " + heroId);

    UpdateAchievement(Achievement::achievementCommander);
    UpdateAchievement(Achievement::achievementClassCollect, GetHeroClassIndex(heroId));
    UpdateAchievement(Achievement::achievementClassCollectAll);
    AddAccountExp(AccountExpType::rankUpHero, 0, false);
    ReportAccountPower();
    UserStats::SaveToMyStats(UserStatType::heroesUnlocked, GetTotalHeroesUnlocked(), true);
    AnalyticManager::SetUserProperty("Heroes", GetHeroesString());
    AnalyticManager::ReportEventParam("Hero_Unlock_NoBundle", {"HeroID", heroId});
    // Comes last so that the flag, the team and the list of new heroes are stored together.
    SaveGame();
    return true;
}

// Returns null when no hero is unlocked or none rates above 0, so callers must test the result. On
// equal ratings the earlier hero in the save stays.
std::shared_ptr<HeroStats> ConfigManager::GetStrongestHero() {
    std::shared_ptr<HeroStats> strongest;
    for (const std::string& id : GetUnlockedHeroIds()) {
        const std::shared_ptr<HeroStats> hero = HeroStats::GetPlayerHeroStats(id, GameType::Training);
        if (hero->powerRating > (strongest ? strongest->powerRating : 0)) strongest = hero;
    }
    return strongest;
}

void ConfigManager::AddHeroTimesPlayed(const std::string& heroId, int times) {
    AddOrSetInt(GetHeroData(heroId), "timesPlayed", times);
    UserStats::SaveMyMostPlayed(true);
    UserStats::MostPlayedToMyStats();
}

// Once the awakened form is unlocked, it and the base form share one entry. With 7 fights as the
// base form and 5 as the awakened one, the list shows the awakened form with 12. Heroes never
// played are left out.
std::vector<PlayedHero> ConfigManager::GetMostPlayedHeroes(int amount) {
    const std::vector<std::string> unlocked = GetUnlockedHeroIds();
    const bool isAwakened = Contains(unlocked, kAwakenedForm);
    std::vector<PlayedHero> played;
    for (const std::string& id : unlocked) {
        const int times = TimesPlayed(id);
        if (times <= 0 || id == kAwakenedForm) continue;
        if (isAwakened && id == kBaseForm) {
            played.push_back({kAwakenedForm, times + TimesPlayed(kAwakenedForm)});
        } else {
            played.push_back({id, times});
        }
    }
    // The stable sort keeps heroes with equal counts in the order of the save, so the ranking does
    // not jump between calls.
    std::ranges::stable_sort(played, std::greater{}, &PlayedHero::timesPlayed);
    // The clamp keeps the erase within the list: a negative amount leaves nothing, and one above
    // the size leaves everything.
    played.erase(played.begin() + Clamp(amount, 0, Count(played)), played.end());
    return played;
}

int ConfigManager::GetHeroFightsAgainst(const std::string& heroId) {
    return GetHeroData(heroId)["fightsAgainst"].ToInt();
}

// The saved stage counts down while the level counts up: a stage equal to maxStageLevel is level
// 1, and stage 1 is level maxStageLevel.
float ConfigManager::GetStoryLevel() { return maxStageLevel - DATA_GAMESAVE["story"]["stage"].ToFloat() + 1; }

float ConfigManager::GetStoryScore() {
    float total = 0;
    for (const float score : ToArrayFloat(DATA_GAMESAVE["story"]["score"])) total += score;
    return total;
}
