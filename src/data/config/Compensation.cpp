/*
 * Brings heroes and resources from an older save into the current one. TryCompensate leaves at
 * once when both markers are set; otherwise Compensate loads the old save, restores whichever part
 * has no marker yet, and saves the game. Heroes and resources have separate markers, so one part
 * can be done without the other.
 */
#include "data/AnalyticManager.h"
#include "data/ConfigManager.h"
#include "data/helpers/JsonHelpers.h"
#include "engine/Engine.h"
#include "menus/GUIManager2.h"
#include "menus/TopBar.h"
#include "menus/popups/PopUpWarning.h"

namespace {

constexpr std::string_view compensateId = "compensated_20171225_2";
constexpr std::string_view compensateHeroId = "compensatedHero_20171227";
/// Every player starts with one hero, so only more than that makes a veteran.
constexpr int kVeteranHeroes = 2;

// Keeps the better of the two saves for experience and for each upgrade, so a hero improved since
// then loses nothing. With upgrades 3 now and 5 before, the result is 5.
void RestoreHero(const std::string& heroId, const Json& hero, const Json& oldHero) {
    Log::Info("-------- Compensate hero " + heroId);
    hero.Set("unlocked", true);
    if (oldHero["exp"].ToFloat() > hero["exp"].ToFloat()) hero.Set("exp", oldHero["exp"]);
    const Json upgrades = hero["upgrades"];
    for (int i = 0; i < oldHero["upgrades"].Count(); ++i) {
        upgrades.Set(i, std::max(upgrades[i].ToInt(), oldHero["upgrades"][i].ToInt()));
    }
    ConfigManager::UpdateAchievement(Achievement::achievementClassCollect,
                                     ConfigManager::CONFIG_CHARACTERS[heroId]["type"].ToInt());
}

void RestoreHeroes(const Json& save, const Json& old) {
    int restored = 0;
    for (const auto& [heroId, oldHero] : old["bosses"].Members()) {
        // Heroes that were locked, or that the current save does not know, are passed over and do
        // not count as restored.
        if (!oldHero["unlocked"].ToBool() || !save["bosses"].ContainsKey(heroId)) continue;
        RestoreHero(heroId, save["bosses"][heroId], oldHero);
        ++restored;
    }
    // Below this number the hero marker stays unset, so a later call goes through the heroes
    // again. Since experience and upgrades take the larger value, repeating that does not add them
    // up.
    if (restored < kVeteranHeroes) return;
    using enum Achievement;
    for (const Achievement kind :
         {achievementCommander, achievementClassCollectAll, achievementUpgradeHeroEntry, achievementUpgradeHeroAdvanced,
          achievementUpgradeHeroExpert, achievementLevelUp, achievementLevelUpExpert}) {
        ConfigManager::UpdateAchievement(kind, -1);
    }
    AddUniqueString(save["titles"], "Veteran");
    save.Set(compensateHeroId, true);
}

void RestoreResources(const Json& save, const Json& old) {
    // All sums come first, so that a bad value cannot leave some paid and the marker unset.
    const Json sums = Json::Object();
    // Resources are added, unlike hero values: 100 gold before and 50 now make 150. Paying twice
    // would therefore double the old part, which the marker prevents.
    for (const char* key : {"gold", "diamond", "rep", "accountExp"}) {
        sums.Set(key, RoundToInt(old[key].ToDouble() + save[key].ToDouble()));
    }
    for (const auto& [key, sum] : sums.Members()) save.Set(key, sum);
    save.Set(compensateId, true);
    save.Set("justCompensated", true);

    ConfigManager::UpdateAchievement(Achievement::achievementGoldMiner, -1);
    Log::Info(Format("COMPENSATE gold {} diamond {} rep {}", ConfigManager::GoldGained(), save["diamond"].ToInt(),
                     save["rep"].ToInt()));
    // The hero part may have given this title already, hence the unique add.
    AddUniqueString(save["titles"], "Veteran");
    AnalyticManager::instance()->ReportEvent("Compensated", save["gold"].ToString());
    // The restore can run before the menus exist, and then there is no bar to refresh.
    if (GUIManager2::instance()) TopBar::instance()->RefreshResource();
}

void Compensate(const Json& save) {
    if (!ConfigManager::GetStoreString("GameSave", true).empty()) {
        const Json old = ConfigManager::LoadData("GameSave", true);
        if (!save.ContainsKey(compensateHeroId)) RestoreHeroes(save, old);
        if (!save.ContainsKey(compensateId)) RestoreResources(save, old);
    }
    // Also marks a player who has no old save, so the resource part is closed for them too.
    save.Set(compensateId, true);
    ConfigManager::SaveGame();
}

}  // namespace

void ConfigManager::TryCompensate() {
    if (DATA_GAMESAVE.ContainsKey(compensateId) && DATA_GAMESAVE.ContainsKey(compensateHeroId)) return;
    try {
        Compensate(DATA_GAMESAVE);
    } catch (const Error& error) {
        // The home screen must open all the same; it tries again next time.
        Log::Warning(Format("The save of an older version cannot be restored: {}", error.what()));
    }
    // Only RestoreResources sets this flag, so a run that restored nothing but heroes shows no
    // message.
    if (!DATA_GAMESAVE.ContainsKey("justCompensated")) return;
    DATA_GAMESAVE.Remove("justCompensated");
    if (GUIManager2::instance())
        PopUpWarning::instance()->Show("恢复", "恭喜你! 你的资源和英雄已经恢复。 ", PopUpWarning::kNewsBlockSeconds);
}
