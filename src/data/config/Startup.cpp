/*
 * Brings the game's data up when the manager is created: tables are loaded and checked, a save is
 * chosen, the tables are frozen and the settings applied. LOADED_ALL stays false until then, which
 * keeps SaveGame from writing. AdoptSave makes a given save the current one and rebuilds the state
 * derived from it.
 */
#include "arena/FirebaseMP.h"
#include "arena/MPLeaderboard.h"
#include "data/AnalyticManager.h"
#include "data/ConfigManager.h"
#include "data/DebugManager.h"
#include "data/helpers/JsonHelpers.h"
#include "data/helpers/Persistent.h"
#include "engine/Engine.h"
#include "host/Host.h"
#include "menus/SceneLoadingBar.h"

REGISTER_BEHAVIOUR(ConfigManager);

namespace {

/// The first entry of the table holds placements, not a tutorial.
void ValidateTuts() {
    // Shares its data with the save, so the lessons set below land in DATA_GAMESAVE.
    const Json progress = ConfigManager::DATA_GAMESAVE["tutorial"];
    for (int i = 1; i < ConfigManager::CONFIG_Tutorials.Count(); ++i) {
        const std::string id = ConfigManager::CONFIG_Tutorials.GetKeyByIndex(i);
        if (!progress.ContainsKey(id)) progress.Set(id, Json::Object({{"isDone", false}}));
    }
}

std::string NewGuid() {
    const uint64_t high = Random::Game().Bits();
    const uint64_t low = Random::Game().Bits();
    // Padding each half to 16 digits gives 32 in all, which the cuts below split into 8, 4, 4, 4
    // and 12.
    const std::string digits = Format("{:016x}{:016x}", high, low);
    return Join(
        {digits.substr(0, 8), digits.substr(8, 4), digits.substr(12, 4), digits.substr(16, 4), digits.substr(20)}, "-");
}

void LoadIdentity() {
    const Json& save = ConfigManager::DATA_GAMESAVE;
    // An empty id marks a new player, so the start version is written only together with a new id.
    const bool isNewPlayer = save.Get("playerId", "").ToString().empty();
    if (isNewPlayer) {
        save.Set("startVersion", Host::AppVersion());
        save.Set("playerId", NewGuid());
    }
    ConfigManager::startVersion = save["startVersion"].ToString();
    ConfigManager::playerId = save["playerId"].ToString();
    ConfigManager::charId = save["character"].ToString();
    if (isNewPlayer) AnalyticManager::instance()->ReportEvent("NewPlayer", ConfigManager::playerId);
}

void LoadDailyQuests() {
    ConfigManager::dailyQuestsData = ConfigManager::DATA_GAMESAVE["dailyQuests"];
    if (ConfigManager::GetSavedDate("dailyQuestRandomTime") < FirebaseMP::Today()) {
        ConfigManager::RandomizeDailyQuests();
    }
}

}  // namespace

void ConfigManager::Describe(Fields& fields) { OPTIONAL_FIELDS(sceneLoading); }

void ConfigManager::OnCreate() {
    // A second instance stops here, so it cannot load over the data in use.
    if (!BecomeOnlyInstance(instance_, this)) return;
    if (sceneLoading) isTest = sceneLoading->testBuild->IsActiveSelf();
    LoadAll();
}

void ConfigManager::LoadAll() {
    LOADED_ALL = false;
    loadFailure.clear();
    try {
        LoadTables();
        CheckTables();
        LoadNewestSoundSave();
        FreezeTables();
    } catch (const std::exception& error) {
        // The reason is kept before the error goes on; LOADED_ALL stays false, so nothing half
        // loaded is saved.
        loadFailure = error.what();
        throw;
    }
    ApplySettings();
    if (isLoggedInDebug || isOnEditor || SceneLoadingBar::IsTestBuild()) {
        DebugManager::Log("SAVE DATA ConfigManager: " + DATA_GAMESAVE.ToPrettyJson(), false);
    }
    // Must come before the SaveGame below, which would otherwise return without writing.
    LOADED_ALL = true;
    ReportAppEvent("App_Resume");
    GrantStaminaForTimeAway();
    SaveGame();
}

void ConfigManager::AdoptSave(const Json& save) {
    // Comes first because the helpers below read DATA_GAMESAVE rather than the argument.
    DATA_GAMESAVE = save;
    myVIPBenefit = VIPBenefit(save["userStats"]["vipLevel"].ToInt());
    DailyRefresh(false);
    maxAIPowerRating = GetMaxPowerRating();
    Log::Info(Format("MAX POWER RATING: {}", maxAIPowerRating));
    ValidateTuts();
    isAdsEnabled = save.Get("isAdsEnabled", true).ToBool();
    // Written back so that a save without the key gets it, as true.
    save.Set("isAdsEnabled", isAdsEnabled);
    LoadIdentity();
    BuildAchievements();
    MigrateSave();
    Init_inventorySaveData();
    InitGalaxyData();
    LoadDailyQuests();
    BuildUpgradingList();
    // Emptied first so that no cooldown of the previous save lingers.
    versusCooldown.reset();
    LoadVersusCooldown();
    MPLeaderboard::RefreshMyStats();
}
