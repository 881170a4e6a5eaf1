#include "data/ConfigManager.h"
#include "data/helpers/JsonHelpers.h"
#include "engine/Engine.h"

std::vector<float> ConfigManager::hitReduceShieldCD = {0.75f, 1.5f, 3};

namespace {

/// Reads values by their dotted paths; a failure names the table's file and the path.
class TunableReader {
public:
    TunableReader(const Json& table, std::string_view name) : table(table), name(name) {}

    template <class T>
    void Read(T& tunable, std::string_view path) const {
        try {
            Json value = table;
            for (const std::string& key : Split(path, '.')) value = value[key];
            Convert(value, tunable);
        } catch (const Error&) {
            Fail("Configs/{}.json: \"{}\" is missing or holds the wrong kind of value", name, path);
        }
    }

private:
    static void Convert(const Json& value, float& tunable) { tunable = value.ToFloat(); }
    static void Convert(const Json& value, int& tunable) { tunable = value.ToInt(); }
    static void Convert(const Json& value, bool& tunable) { tunable = value.ToBool(); }
    static void Convert(const Json& value, std::vector<float>& tunable) { tunable = ToArrayFloat(value); }

    Json table;
    std::string_view name;
};

/// The table gives the minutes that this share of the stamina bar takes to return.
constexpr float kStaminaPoint = 0.01f;

}  // namespace

void ConfigManager::LoadTunables() {
    const TunableReader game(CONFIG_Game, "Game");
    game.Read(diamondGainMult_Achievement, "diamondGainMult.Achievement");
    game.Read(diamondGainMult_DailyQuest, "diamondGainMult.DailyQuest");
    game.Read(diamondGainMult_VideoGift, "diamondGainMult.VideoGift");
    game.Read(diamondGainMult_ArenaSeason, "diamondGainMult.ArenaSeason");
    game.Read(diamondGainMult_APBonusVideo, "diamondGainMult.APBonusVideo");
    game.Read(diamondGainMult_StorePromo, "diamondGainMult.StorePromo");
    game.Read(diamondGainMult_DailyReward, "diamondGainMult.DailyReward");
    game.Read(diamondCostMult_VersusRefresh, "diamondCostMult.VersusRefresh");
    game.Read(diamondCostMult_DailyQuestRefresh, "diamondCostMult.DailyQuestRefresh");
    game.Read(goldCostMult_UseExpFrag, "goldCostMult.UseExpFrag");
    game.Read(goldCostMult_GalaxyReviveAP, "goldCostMult.GalaxyReviveAP");
    game.Read(firstTimeWinSystemBossBonus, "reward.systemBossBonus");
    game.Read(scanEpicChance, "TX_scanItems.epic.scanChance");
    game.Read(scansPerDay, "TX_scansPerDay");
    game.Read(scanCostBase, "refreshCost.scan");
    game.Read(scanCostIncr, "refreshCostAdd.scan");
    game.Read(galaxyFirstKillRewardMult, "galaxyFirstKillRewardMult");
    game.Read(expDifRate, "expDifRate");
    game.Read(expForTeamMembers, "expForTeamMembers");
    game.Read(rewardGalaxyMinGold, "rewardGalaxyMinGold");
    game.Read(rewardGalaxyMaxGold, "rewardGalaxyMaxGold");
    game.Read(rewardRepPerGold, "rewardRepPerGold");
    game.Read(upgradePriceBase, "upgradePriceBase");
    game.Read(upgradePriceRate, "upgradePriceRate");
    game.Read(upgradeRepPerGold, "upgradeRepPerGold");
    game.Read(videoReduceUpgradingTime, "videoReduceUpgradingTime");
    game.Read(staminaCostInit, "staminaCostInit");
    game.Read(staminaCostPerSlot, "staminaCostPerSlot");
    game.Read(epicHeroVersusIndex, "epicHeroVersusIndex");
    game.Read(switchDelay, "switchDelay");
    game.Read(hitReduceShieldCD, "hitReduceShieldCD");
    game.Read(planetBonus_Ice_Cold, "planetBonus_Ice_Cold");
    game.Read(planetBonus_Blood_Vampire, "planetBonus_Blood_Vampire");
    game.Read(planetBonus_Toxic_DoT, "planetBonus_Toxic_DoT");
    game.Read(planetBonus_Dark_Backtrack, "planetBonus_Dark_Backtrack");
    game.Read(classOppositionBonus, "classOppositionBonus");
    game.Read(globalDamageMult, "globalDamageMult");
    game.Read(jumpOnKnockedDownBonus, "jumpOnKnockedDownBonus");
    game.Read(armorInitFactor, "armorInitFactor");
    game.Read(armorTensIncr, "armorTensIncr");
    game.Read(maxArmorPRdif, "maxArmorPRdif");
    game.Read(maxEPRdif_add, "maxEPRdif_add");
    game.Read(maxEPRdif_mul, "maxEPRdif_mul");
    game.Read(systemBossOnlyPRdif, "systemBossOnlyPRdif");
    game.Read(enemyOnlyPRdif, "enemyOnlyPRdif");
    game.Read(darkBacktrackRate, "darkBacktrackRate");
    game.Read(toxicSpellBonus, "toxicSpellBonus");
    game.Read(bloodVampireRate, "bloodVampireRate");
    game.Read(bloodVampireChance, "bloodVampireChance");
    game.Read(spellUpgradeManaRate, "spellUpgradeManaRate");

    float minutesPerStamina = 0;
    game.Read(minutesPerStamina, "minutesPerStamina");
    staminaPerSec = kStaminaPoint / (minutesPerStamina * 60);
    TunableReader(CONFIG_Tips, "Tips").Read(minLoadTime, "config.minLoadTime");
}
