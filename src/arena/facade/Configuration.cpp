/*
 * Readies the facade: `InitDatabase` reads the arena's settings into the fields once and then
 * starts the remote configuration. The rank tiers are flattened into one list, which `ArenaFill`
 * indexes by rank number. The player's own counters are worked out from the save as the last step
 * of the load.
 */
#include "arena/FirebaseMP.h"
#include "arena/UserStats.h"
#include "data/BvRemoteConfig.h"
#include "data/ConfigManager.h"
#include "data/helpers/JsonHelpers.h"
#include "data/helpers/Persistent.h"
#include "data/helpers/TextHelpers.h"
#include "engine/Engine.h"
#include "host/Host.h"

REGISTER_BEHAVIOUR(FirebaseMP);

namespace {

constexpr float kMinutesPerHour = 60;

// A rank's number is its tier's position times `kLevelsPerTier` plus its level, so the order of
// the tiers matters. The duration is given in hours, one for the whole tier, and kept in minutes:
// 24 becomes 1440.
std::vector<MPRankConfig> FlattenRanks(const Json& tiers) {
    std::vector<MPRankConfig> ranks;
    for (const auto& [tierName, tier] : tiers.Members()) {
        for (int level = 0; level < FirebaseMP::kLevelsPerTier; ++level) {
            ranks.push_back({.name = tierName + " " + ToRoman(level + 1),
                             .powerDif = tier["powerDif"][level].ToInt(),
                             .promotion = tier["promotion"][level].ToInt(),
                             .retention = tier["retention"][level].ToInt(),
                             .reviveCost = tier["revive"][level].ToInt(),
                             .duration = tier["duration"].ToFloat() * kMinutesPerHour});
        }
    }
    return ranks;
}

}  // namespace

void FirebaseMP::Describe(Fields& fields) {
    OPTIONAL_FIELDS(useLocalTime, editorDatabaseUrl, isEditorAuthDebug, debugUserId, maxPopCount, popMult);
    ACTIONS(PopulateTestData, OnClickTest);
}

void FirebaseMP::OnCreate() { BecomeOnlyInstance(instance_, this); }

void FirebaseMP::OnStart() {
    if (debugUserId.empty()) debugUserId = Host::Current().DeviceId();
}

void FirebaseMP::InitDatabase() {
    if (isInitialized) return;
    Log::Info("START INIT DATABASE");
    // Set before the loading starts, so a further call returns at once, even one made while the
    // first is at work.
    isInitialized = true;
    LoadConfig();
    bvRemoteConfig = std::make_shared<BvRemoteConfig>();
    bvRemoteConfig->Initialize();
}

void FirebaseMP::LoadConfig() {
    const Json config = ConfigManager::CONFIG_Arena;
    serverId = config["serverId"].ToString();
    arenaItemConfig = ConfigManager::CONFIG_Equips["arena"];
    arenaExpire = config["time"]["expire"].ToFloat();
    // The weights are appended below, so without this a repeated load would double them.
    aiItemWeight.clear();
    for (const Json& item : arenaItemConfig.Values()) aiItemWeight.push_back(item["aiUseWeight"].ToFloat());
    flatRankConfig = FlattenRanks(config["rank"]);

    // These two are in minutes: `ArenaFill` adds them to dates with `AddMinutes` and takes them
    // off a rank's duration.
    arenaPrepTime = config["time"]["prep"].ToFloat();
    arenaSumTime = config["time"]["sum"].ToFloat();
    baseMmrMod = config["mmrMod"].ToInt();
    mmrDifRate = config["mmrDifRate"].ToFloat();
    maxStreak = config["maxStreak"].ToInt();
    maxUsersPerArena = config["maxPlayers"].ToInt();

    const Json rivals = config["AI"];
    aiGameDelay = ToArrayFloat(rivals["gameDelay"]);
    aiItemDelay = ToArrayFloat(rivals["itemDelay"]);
    itemDelayDecrPerRank = rivals["itemDelayDecrPerRank"].ToFloat();
    aiWinRate = rivals["winRate"].ToFloat();
    aiWinRatePerRank = rivals["winRatePerRank"].ToFloat();
    buffTimeMult = config["buffTimeMult"].ToFloat();
    UserStats::myStats = UserStats::CalculateLocal();
}
