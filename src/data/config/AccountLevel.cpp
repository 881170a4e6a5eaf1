/*
 * Turns account experience into a level, awards more of it, and rebuilds the total for a save that
 * has none. CalcAccountLevelReqs must run before GetAccountLevel, which searches the two lists it
 * fills. GetAccExpAdd reads what a deed is worth from the Game table, for new awards and for the
 * rebuild alike, so a change there affects both.
 */
#include "arena/MPLeaderboard.h"
#include "arena/UserStats.h"
#include "data/AnalyticManager.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "menus/notices/AccExpNotification.h"

using enum AccountExpType;

namespace {

int64_t ExpOfHeroes() {
    int64_t total = 0;
    for (const std::string& id : ConfigManager::GetUnlockedHeroIds()) {
        // Adds up each rank-up already made: level 3 adds the entries 0, 1 and 2.
        for (int rank = 0; rank < ConfigManager::GetHeroLevel(id); ++rank)
            total += ConfigManager::GetAccExpAdd(rankUpHero, rank);
        for (const Json& level : ConfigManager::GetHeroData(id)["upgrades"].Values()) {
            // Whole-number division picks the entry, so kLevelsPerRank steps in a row are worth
            // the same.
            for (int step = 0; step < level.ToInt(); ++step)
                total += ConfigManager::GetAccExpAdd(upgradeStat, step / ConfigManager::kLevelsPerRank);
        }
    }
    return total;
}

int64_t ExpOfGalaxy() {
    const Json galaxy = ConfigManager::DATA_GAMESAVE["galaxy"];
    int64_t total = 0;
    for (int system = 0; system < galaxy.Count(); ++system) {
        for (const Json& planet : galaxy[system]["planets"].Values()) {
            // Takes everDefeatedEnemies if the save has it, else defeatedEnemies, else an empty
            // list that counts 0.
            const Json beaten = planet.Get("everDefeatedEnemies", planet.Get("defeatedEnemies", Json::Array()));
            // Widened before the multiplication, so the product is not formed in int.
            total += int64_t{ConfigManager::GetAccExpAdd(winGalaxy, system)} * beaten.Count();
            if (planet["isConquered"].ToBool()) total += ConfigManager::GetAccExpAdd(donePlanet, 0);
        }
    }
    return total;
}

int64_t ExpOfAchievements() {
    int64_t total = 0;
    for (const Json& record : ConfigManager::achievementsData.Values()) {
        if (record["progress"].ToInt() >= 1)
            total += ConfigManager::GetAccExpAdd(doneAchievement, record["level"].ToInt());
    }
    return total;
}

}  // namespace

int ConfigManager::CalcAccountLevelExpReqAt(int level) {
    const auto x = static_cast<float>(level);
    // Level 2 gives 30 - 30 + 127.5 - 27.5 = 100; level 3 gives 197.5, rounded to 198.
    return RoundToInt(3.75f * x * x * x - 7.5f * x * x + 63.75f * x - 27.5f);
}

void ConfigManager::CalcAccountLevelReqs() {
    // The two zeros stand for levels 0 and 1, so a level is its own index. Assigning afresh lets
    // the method run again without doubling the lists. The totals then go 0, 0, 100, 298.
    accountLevelExpReqMono = accountLevelExpReqTotal = {0, 0};
    for (int level = 2; level <= maxAccountLevel; ++level) {
        accountLevelExpReqMono.push_back(CalcAccountLevelExpReqAt(level));
        accountLevelExpReqTotal.push_back(accountLevelExpReqTotal.back() + accountLevelExpReqMono.back());
    }
}

float ConfigManager::GetAccountLevel(int accExp) {
    // Searches down from the top for the highest level whose total is covered. Level 0 is reached
    // only by negative experience, since level 1 needs 0.
    int level = maxAccountLevel;
    while (level > 0 && At(accountLevelExpReqTotal, level) > accExp) --level;
    // The top level has no next requirement to divide by, so it returns without a fraction.
    if (level == 0 || level == maxAccountLevel) return static_cast<float>(level);
    const auto earned = static_cast<float>(accExp - At(accountLevelExpReqTotal, level));
    // The fraction is the share of the next level already earned: 199 is 99 past level 2, which
    // needs 198 more, so the result is 2.5.
    return static_cast<float>(level) + earned / static_cast<float>(At(accountLevelExpReqMono, level + 1));
}

float ConfigManager::GetMyAccountLevel() { return GetAccountLevel(UserStats::GetFromMyStats(UserStatType::userExp)); }

int ConfigManager::GetAccExpAdd(AccountExpType acType, int index) {
    return CONFIG_Game["accountExp"][EnumName(acType)][index].ToInt();
}

void ConfigManager::AddAccountExp(AccountExpType acType, int index, bool save) {
    const int exp = GetAccExpAdd(acType, index);
    // Read before the stat grows, because the notice is given the old amount too.
    const int oldExp = UserStats::GetFromMyStats(UserStatType::userExp);
    UserStats::AddToMyStats(UserStatType::userExp, exp, true);
    // The leaderboard gets the whole level, 2 for 2.5, while the user property below keeps the
    // fraction. Both must follow the addition to show the new level.
    MPLeaderboard::SetScore(LeaderboardType::acclevel, TruncateToInt(GetMyAccountLevel()), true);
    if (const auto notice = AccExpNotification::instance()) notice->Show({acType, index, exp, oldExp, kNoticeSeconds});
    if (save) SaveGame();
    AnalyticManager::SetUserProperty("AccountLevel", ToText(GetMyAccountLevel()));
}

int ConfigManager::CalcAccExp() {
    const int saved = DATA_GAMESAVE["userStats"].Get("userExp", 0).ToInt();
    // A stored amount above 0 wins; 0 or a missing one leads to the rebuild.
    if (saved > 0) return saved;
    try {
        // The sum is made in 64 bits and clamped before the cast, so a huge save gives the largest
        // int.
        return static_cast<int>(
            Clamp(ExpOfHeroes() + ExpOfGalaxy() + ExpOfAchievements(), 0, std::numeric_limits<int>::max()));
    } catch (const Error& error) {
        // An Error in one of the three sums discards the whole rebuild, not just that part.
        Log::Problem(Format("EXCEPTION CalcAccExp: {}", error.what()));
        return 0;
    }
}
