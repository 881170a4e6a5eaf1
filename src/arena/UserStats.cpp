/*
 * Keeps the player's statistics in step in up to three places: the save, `myStats` in memory, and
 * the signed-in user's node online. Single changes pass through `Store`, which updates memory and
 * save first and then uploads that one key if asked. `CalculateLocal` builds a whole set from the
 * save, and `SyncMyStats` writes the whole set in memory online.
 */
#include "arena/UserStats.h"

#include "arena/FirebaseMP.h"
#include "arena/User.h"
#include "data/AnalyticManager.h"
#include "data/ConfigManager.h"

namespace {

constexpr const char* kMostPlayed = "mostPlayed";
constexpr int kMostPlayedCount = 3;

// The result shares its data with the save, so a `Set` on it changes the save itself.
Json SavedStats() { return ConfigManager::DATA_GAMESAVE["userStats"]; }

// Callers check `myUser` first, because using it while nobody is signed in throws.
std::string OnlinePath() { return FirebaseMP::myUser->Path() + "/userStats/"; }

Task<bool> Upload(const std::string& key, bool upload) {
    // Having nothing to send counts as success, as the local values are already stored.
    if (!upload || !FirebaseMP::myUser) return Task<bool>::Done(true);
    // The clone keeps later changes to the save out of an update already handed over.
    return OnlineClient::Current().Write(Json::Object({{OnlinePath() + key, SavedStats()[key].Clone()}}));
}

Task<bool> Store(UserStatType usType, int val, bool upload) {
    if (UserStats::myStats) UserStats::myStats->dicStats[usType] = val;
    SavedStats().Set(EnumName(usType), val);
    return Upload(EnumName(usType), upload);
}

// `path` goes in front of each key: hero h1 played 5 times gives "h1": 5 with an empty path, and
// "a/h1": 5 with "a/".
Json PlayCounts(const std::vector<PlayedHero>& heroes, const std::string& path) {
    const Json counts = Json::Object();
    for (const PlayedHero& hero : heroes) counts.Set(path + hero.heroId, hero.timesPlayed);
    return counts;
}

}  // namespace

Task<bool> UserStats::AddToMyStats(UserStatType usType, int val, bool upload) {
    // The count in memory wins over the saved one; the save is read only while `myStats` is
    // absent.
    const int count = myStats ? myStats->dicStats[usType] : GetFromMyStats(usType);
    // The sum is made in double because adding 1 to 2147483647 as an int would be undefined
    // behaviour.
    return Store(usType, TruncateToInt(static_cast<double>(count) + val), upload);
}

Task<bool> UserStats::SaveToMyStats(UserStatType usType, int val, bool upload) {
    if (usType == UserStatType::totalPower) AnalyticManager::SetUserProperty("TotalPower", ToText(val));
    return Store(usType, val, upload);
}

int UserStats::GetFromMyStats(UserStatType usType) { return SavedStats()[EnumName(usType)].ToInt(); }

void UserStats::SaveMyMostPlayedToLocal() {
    // Replaces the whole saved object, so a hero that has dropped out of the top three does not
    // linger.
    SavedStats().Set(kMostPlayed, PlayCounts(ConfigManager::GetMostPlayedHeroes(kMostPlayedCount), ""));
}

Task<bool> UserStats::SaveMyMostPlayed(bool upload) {
    // The list in memory only decides whether to go on; what is saved and uploaded is worked out
    // afresh.
    if (!myStats || !myStats->mostPlayedHeroes) return Task<bool>::Done(false);
    SaveMyMostPlayedToLocal();
    return Upload(kMostPlayed, upload);
}

void UserStats::MostPlayedToMyStats() {
    // With no saved list, the one in memory is kept rather than emptied.
    if (!myStats || !SavedStats().ContainsKey(kMostPlayed)) return;
    myStats->mostPlayedHeroes = MostPlayedJsonToList(SavedStats()[kMostPlayed]);
}

std::shared_ptr<UserStats> UserStats::CalculateLocal() {
    // These values must be in the save before `FromJson` reads it, or the result would carry the
    // old ones.
    SavedStats().Set(EnumName(UserStatType::heroesUnlocked), ConfigManager::GetTotalHeroesUnlocked());
    SavedStats().Set(EnumName(UserStatType::totalPower), ConfigManager::GetAccountPower());
    SaveMyMostPlayedToLocal();
    return FromJson(SavedStats());
}

Task<bool> UserStats::SyncMyStats() {
    if (!FirebaseMP::myUser || !myStats) return {};
    // Both handles now share one object, so later changes to `myStats` show in the user's record
    // too.
    FirebaseMP::myUser->userStats = myStats;
    return OnlineClient::Current().Write(Json::Object({{OnlinePath(), myStats->ToDictionary("")}}));
}

UserStats::UserStats() {
    for (const UserStatType type : EnumValues<UserStatType>()) dicStats[type] = 0;
}

std::shared_ptr<UserStats> UserStats::FromJson(const Json& jData) {
    const auto stats = std::make_shared<UserStats>();
    // Drops the zeros set by the constructor, so only types found in `jData` are held and later
    // written out.
    stats->dicStats.clear();
    for (const auto& [key, value] : jData.Members()) {
        if (key == kMostPlayed) stats->mostPlayedHeroes = MostPlayedJsonToList(value);
        // Keys that name no statistic are skipped, so unknown entries do no harm.
        if (const auto type = TryParseEnum<UserStatType>(key)) stats->dicStats[*type] = value.ToInt();
    }
    return stats;
}

std::vector<PlayedHero> UserStats::MostPlayedJsonToList(const Json& jData) {
    std::vector<PlayedHero> heroes;
    for (const auto& [heroId, times] : jData.Members()) heroes.push_back({heroId, times.ToInt()});
    return heroes;
}

Json UserStats::ToDictionary(const std::string& path) const {
    const Json dictionary = Json::Object();
    for (const auto& [type, count] : dicStats) dictionary.Set(path + EnumName(type), count);
    dictionary.Set(path + kMostPlayed, GetMostPlayedDic(""));
    return dictionary;
}

Json UserStats::GetMostPlayedDic(const std::string& path) const {
    // An absent list and an empty one both come out as an empty object.
    return mostPlayedHeroes ? PlayCounts(*mostPlayedHeroes, path) : Json::Object();
}
