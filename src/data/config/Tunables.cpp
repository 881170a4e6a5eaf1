/*
 * Copies balance values from the Game and Tips tables into static members of ConfigManager, where
 * other code reads them as plain numbers. LoadTunables makes a TunableReader for a table and
 * passes it to one function per subject. A value that is missing or cannot be converted stops the
 * load with a message that points to its place in the file. The tables must already be loaded, and
 * the multipliers read here must be in place before ConfigManager rescales the tables.
 */
#include "data/ConfigManager.h"
#include "data/helpers/JsonHelpers.h"
#include "engine/Engine.h"

// These values hold only until LoadTunables replaces the whole list with the one in the Game
// table.
std::vector<float> ConfigManager::hitReduceShieldCD = {0.75f, 1.5f, 3};

namespace {

/// Reads values by their dotted paths; a failure names the table's file, the line and the path.
class TunableReader {
public:
    // The name is kept as a view and not copied, so it must outlive the reader; the string
    // literals passed in this code do.
    TunableReader(const Json& table, std::string_view name) : table(table), name(name) {}

    /// A failure names the line of the value, or of the deepest member on the way to one that is missing.
    template <class T>
    void Read(T& tunable, std::string_view path) const {
        // Declared outside the try block so that the handler can still see how far the walk got.
        Json reached = table;
        try {
            // A failed lookup leaves `reached` on the last member found. If
            // "diamondGainMult.VideoGift" lacks its second part, `reached` is still the
            // diamondGainMult object, and its line is the one reported. Assigning to `reached`
            // moves the handle along and leaves the table unchanged.
            for (const std::string& key : Split(path, '.')) reached = reached[key];
            Convert(reached, tunable);
        } catch (const Error&) {
            const int line = reached.GetOrigin().line;
            // A line of 0 or less is left out, giving "Configs/Game.json: ..." in place of
            // "Configs/Game.json:12: ...".
            Fail("Configs/{}.json{}: \"{}\" is missing or holds the wrong kind of value", name,
                 line > 0 ? Format(":{}", line) : "", path);
        }
    }

private:
    // The type of the member being filled selects the overload. A tunable of another type, such as
    // double, does not compile until an overload for it is added.
    static void Convert(const Json& value, float& tunable) { tunable = value.ToFloat(); }
    static void Convert(const Json& value, int& tunable) { tunable = value.ToInt(); }
    static void Convert(const Json& value, bool& tunable) { tunable = value.ToBool(); }
    static void Convert(const Json& value, std::vector<float>& tunable) { tunable = ToArrayFloat(value); }

    Json table;
    std::string_view name;
};

/// The table gives the minutes that this share of the stamina bar takes to return.
constexpr float kStaminaPoint = 0.01f;

/// What scales the diamonds and gold that each source pays or costs.
void ReadPriceFactors(const TunableReader& game) {
    // ApplyDiamondGainMult bakes five of these gain multipliers into the tables. Those for
    // achievements and daily quests are not among them, so the amounts in those tables stay
    // unscaled by it.
    game.Read(ConfigManager::diamondGainMult_Achievement, "diamondGainMult.Achievement");
    game.Read(ConfigManager::diamondGainMult_DailyQuest, "diamondGainMult.DailyQuest");
    game.Read(ConfigManager::diamondGainMult_VideoGift, "diamondGainMult.VideoGift");
    game.Read(ConfigManager::diamondGainMult_ArenaSeason, "diamondGainMult.ArenaSeason");
    game.Read(ConfigManager::diamondGainMult_APBonusVideo, "diamondGainMult.APBonusVideo");
    game.Read(ConfigManager::diamondGainMult_StorePromo, "diamondGainMult.StorePromo");
    game.Read(ConfigManager::diamondGainMult_DailyReward, "diamondGainMult.DailyReward");
    game.Read(ConfigManager::diamondCostMult_VersusRefresh, "diamondCostMult.VersusRefresh");
    game.Read(ConfigManager::diamondCostMult_DailyQuestRefresh, "diamondCostMult.DailyQuestRefresh");
    // Scales each useCost under fragExp in ApplyGoldCostMult.
    game.Read(ConfigManager::goldCostMult_UseExpFrag, "goldCostMult.UseExpFrag");
    game.Read(ConfigManager::goldCostMult_GalaxyReviveAP, "goldCostMult.GalaxyReviveAP");
}

/// Rewards, experience, upgrades, scans and the stamina that a fight costs.
void ReadProgression(const TunableReader& game) {
    // A path follows the layout of the JSON and may differ from the member's name, so renaming one
    // does not rename the other.
    game.Read(ConfigManager::firstTimeWinSystemBossBonus, "reward.systemBossBonus");
    game.Read(ConfigManager::scanEpicChance, "TX_scanItems.epic.scanChance");
    game.Read(ConfigManager::scansPerDay, "TX_scansPerDay");
    // The base cost and its increment sit in two separate objects, refreshCost and refreshCostAdd,
    // under the same key.
    game.Read(ConfigManager::scanCostBase, "refreshCost.scan");
    game.Read(ConfigManager::scanCostIncr, "refreshCostAdd.scan");
    game.Read(ConfigManager::galaxyFirstKillRewardMult, "galaxyFirstKillRewardMult");
    game.Read(ConfigManager::expDifRate, "expDifRate");
    game.Read(ConfigManager::expForTeamMembers, "expForTeamMembers");
    game.Read(ConfigManager::rewardGalaxyMinGold, "rewardGalaxyMinGold");
    game.Read(ConfigManager::rewardGalaxyMaxGold, "rewardGalaxyMaxGold");
    game.Read(ConfigManager::rewardRepPerGold, "rewardRepPerGold");
    // Base and rate feed GetUpgradeGold; upgradeRepPerGold then turns that gold price into a
    // reputation price in GetUpgradeRep.
    game.Read(ConfigManager::upgradePriceBase, "upgradePriceBase");
    game.Read(ConfigManager::upgradePriceRate, "upgradePriceRate");
    game.Read(ConfigManager::upgradeRepPerGold, "upgradeRepPerGold");
    // Counted in minutes, as ReduceUpgradingByVideo passes it to AddMinutes.
    game.Read(ConfigManager::videoReduceUpgradingTime, "videoReduceUpgradingTime");
    game.Read(ConfigManager::staminaCostInit, "staminaCostInit");
    game.Read(ConfigManager::staminaCostPerSlot, "staminaCostPerSlot");
    game.Read(ConfigManager::epicHeroVersusIndex, "epicHeroVersusIndex");
}

/// The fight's own rules.
void ReadCombat(const TunableReader& game) {
    game.Read(ConfigManager::switchDelay, "switchDelay");
    game.Read(ConfigManager::hitReduceShieldCD, "hitReduceShieldCD");
    game.Read(ConfigManager::planetBonus_Ice_Cold, "planetBonus_Ice_Cold");
    game.Read(ConfigManager::planetBonus_Blood_Vampire, "planetBonus_Blood_Vampire");
    game.Read(ConfigManager::planetBonus_Toxic_DoT, "planetBonus_Toxic_DoT");
    game.Read(ConfigManager::planetBonus_Dark_Backtrack, "planetBonus_Dark_Backtrack");
    game.Read(ConfigManager::classOppositionBonus, "classOppositionBonus");
    game.Read(ConfigManager::globalDamageMult, "globalDamageMult");
    game.Read(ConfigManager::jumpOnKnockedDownBonus, "jumpOnKnockedDownBonus");
    game.Read(ConfigManager::armorInitFactor, "armorInitFactor");
    game.Read(ConfigManager::armorTensIncr, "armorTensIncr");
    game.Read(ConfigManager::maxArmorPRdif, "maxArmorPRdif");
    game.Read(ConfigManager::maxEPRdif_add, "maxEPRdif_add");
    game.Read(ConfigManager::maxEPRdif_mul, "maxEPRdif_mul");
    game.Read(ConfigManager::systemBossOnlyPRdif, "systemBossOnlyPRdif");
    game.Read(ConfigManager::enemyOnlyPRdif, "enemyOnlyPRdif");
    game.Read(ConfigManager::darkBacktrackRate, "darkBacktrackRate");
    game.Read(ConfigManager::toxicSpellBonus, "toxicSpellBonus");
    game.Read(ConfigManager::bloodVampireRate, "bloodVampireRate");
    game.Read(ConfigManager::bloodVampireChance, "bloodVampireChance");
    game.Read(ConfigManager::spellUpgradeManaRate, "spellUpgradeManaRate");
}

}  // namespace

void ConfigManager::LoadTunables() {
    const TunableReader game(CONFIG_Game, "Game");
    ReadPriceFactors(game);
    ReadProgression(game);
    ReadCombat(game);

    // A local is enough, because only the rate derived from it is kept.
    float minutesPerStamina = 0;
    game.Read(minutesPerStamina, "minutesPerStamina");
    // Turns minutes per hundredth of the bar into a share per second. At 5 minutes this is 0.01 /
    // 300, about 0.000033, so an empty bar fills in 500 minutes. The table's value must be above
    // zero, as it is the divisor.
    staminaPerSec = kStaminaPoint / (minutesPerStamina * 60);
    // Uses a reader of its own so that a failure names Tips.json.
    TunableReader(CONFIG_Tips, "Tips").Read(minLoadTime, "config.minLoadTime");
}
