/*
 * Works out what hero stat upgrades give and cost, stores their levels in the save and unlocks
 * skills that depend on them. ApplyUpgrade is the path for a level gain: it stores the level, then
 * informs achievements, quests, analytics and account experience, and saves last. CheckUnlockSkill
 * compares stored levels with the character table, so it has to run after the level is stored.
 * Amounts and prices are computed from the level each time and not kept.
 */
#include "data/AnalyticManager.h"
#include "data/ConfigManager.h"
#include "data/DebugManager.h"
#include "data/Utils.h"
#include "engine/Engine.h"
#include "menus/GUIManager2.h"
#include "menus/popups/PopUpWarning.h"

using enum HeroStatId;

namespace {

constexpr int kTrueFormSkill = 4;
constexpr int kSonicBlastSkill = 5;
// Multiplying by this, rounding and dividing again keeps three decimals.
constexpr float kThousandths = 1000;

Json SkillConfig(const std::string& heroId, int skillNumber) {
    return ConfigManager::CONFIG_CHARACTERS[heroId][Format("skill_{}", skillNumber)];
}

void AnnounceSkill(const std::string& title, const std::string& text) {
    // Without a GUIManager2 the message is dropped for good, since the caller has already raised
    // the flag.
    if (GUIManager2::instance()) PopUpWarning::instance()->Show(title, text);
}

/// Sets a flag and tells whether it was off before.
template <class Key>
bool Raise(const Json& flags, Key key) {
    // Makes repeated unlock checks harmless: once the flag is on, the caller gets false and shows
    // no second pop-up.
    if (flags[key].ToBool()) return false;
    flags.Set(key, true);
    return true;
}

// Skills 4 and 5 have flags of their own, while 2 and 3 share unlockSkill, where skill 2 sits at
// index 1. Skill 1 matches no branch, so nothing is recorded for it.
void RecordSkillUnlock(const std::string& heroId, int skillNumber) {
    const Json hero = ConfigManager::GetHeroData(heroId);
    const auto announce = [&](const std::string& title, std::string_view gap) {
        AnnounceSkill(title, Format("恭喜你! {} 已解锁{}{}.", SkillConfig(heroId, skillNumber)["nameSkill"].ToString(),
                                    gap, ConfigManager::GetHeroName(heroId)));
    };
    if (skillNumber == kTrueFormSkill) {
        if (Raise(hero, "isTransUnlocked")) announce("真正的形式打开", " ");
    } else if (skillNumber == kSonicBlastSkill) {
        if (Raise(hero, "isSonicBlastUnlocked")) announce("声波爆炸解锁", " ");
    } else if (skillNumber > 1 && skillNumber < kTrueFormSkill) {
        if (Raise(hero["unlockSkill"], skillNumber - 1)) announce(Format("技能 {} 解锁", skillNumber), "");
    }
}

}  // namespace

float ConfigManager::GetUpgradeAmount(const std::string& id, int level) {
    const auto steps = static_cast<float>(level);
    // The rank's increment applies to all steps, not just those within the rank. If kLevelsPerRank
    // were 10, level 25 would give incr[2] times 25. Being a lambda, it is not evaluated for
    // armour and resistance, which take their factor from GetArmorFactor.
    const auto increment = [&] { return CONFIG_Upgrades[id]["incr"][level / kLevelsPerRank].ToFloat(); };
    // An id that is no HeroStatId becomes CritRate, which falls through to the default and yields
    // 0.
    switch (TryParseEnum<HeroStatId>(id).value_or(CritRate)) {
        case Health:
        case Mana: return increment() * steps;
        case Armor:
        case Resist:
            // Has diminishing returns and, for a positive factor, approaches 1: a factor of 0.05
            // at level 20 gives 1 / 2 = 0.5.
            return Round(kThousandths * GetArmorFactor(level) * steps / (GetArmorFactor(level) * steps + 1)) /
                   kThousandths;
        case Melee:
        // The increment is a percentage: 2.5 at level 3 gives 0.075.
        case Spell: return Round(increment() * kThousandths * steps / 100) / kThousandths;
        default: return 0;
    }
}

int ConfigManager::GetUpgradeGold(int level) {
    return Utils::GetUpgradeGold(level, upgradePriceBase, upgradePriceRate);
}

int ConfigManager::GetUpgradeRep(int level) {
    return RoundToInt(upgradeRepPerGold * static_cast<float>(GetUpgradeGold(level)));
}

int ConfigManager::GetUpgradeLevel(const std::string& heroId, const std::string& statId) {
    return GetHeroData(heroId)["upgrades"][statId].ToInt();
}

float ConfigManager::GetCurrentUpgradeAmount(const std::string& id, const std::string& charId) {
    // An empty charId means no hero is chosen, and no hero data is looked up.
    return charId.empty() ? 0 : GetUpgradeAmount(id, GetUpgradeLevel(charId, id));
}

float ConfigManager::GetTotalUpgradeAmount(const std::string& heroId, const std::string& statId, int level) {
    return GetTotalUpgradeAmountOmni(heroId, statId, level, GetHeroLevel(heroId));
}

float ConfigManager::GetAddedUpgradeAmount(const std::string& heroId, const std::string& statId, int level) {
    const HeroStatId stat = ParseEnum<HeroStatId>(statId);
    // Defences show tenths of a per cent, attacks whole per cents, and the rest points.
    const bool isDefence = stat == Armor || stat == Resist;
    const float precision = isDefence ? kThousandths : stat == Melee || stat == Spell ? 100 : 1;
    // Rounds both totals before subtracting, so the gain matches the difference between the
    // figures shown. Attacks of 0.114 and 0.126 show as 11 and 13, a gain of 2, though the plain
    // difference would round to 1.
    const auto shown = [&](int at) { return Round(precision * GetTotalUpgradeAmount(heroId, statId, at)); };
    return (shown(level + 1) - shown(level)) / (isDefence ? 10.0f : 1.0f);
}

void ConfigManager::ApplyUpgrade(const std::string& charId, const std::string& statId, int addedLevels) {
    // The sum is made in 64 bits so that a very large addedLevels cannot overflow before the
    // clamp.
    const int level =
        static_cast<int>(Clamp(int64_t{GetUpgradeLevel(charId, statId)} + addedLevels, 0, maxUpgradeLevel));
    GetHeroData(charId)["upgrades"].Set(statId, level);
    DebugManager::Log(Format(">> ApplyUpgrade charId {} statId {} nextLevel {}", charId, statId, level));

    UpdateAchievement(Achievement::achievementUpgradeHeroEntry);
    UpdateAchievement(Achievement::achievementUpgradeHeroAdvanced);
    UpdateAchievement(Achievement::achievementUpgradeHeroExpert);
    // Counts as one upgrade for the quest, whatever addedLevels is.
    UpdateDailyQuests_UpgradeStat(statId, 1);
    AnalyticManager::ReportEventParam("Hero_Upgrade_Stat",
                                      {"HeroID", charId, "StatID", statId, "StatLevel", ToText(level)});
    AddAccountExp(AccountExpType::upgradeStat, level / kLevelsPerRank, false);
    ReportAccountPower();
    SaveGame();
}

// Clears the levels only. Skill flags stay as they are, and saving is left to the caller.
void ConfigManager::ResetUpgrades() {
    for (const Json& hero : DATA_GAMESAVE["bosses"].Values()) {
        for (const std::string& statId : hero["upgrades"].Keys()) hero["upgrades"].Set(statId, 0);
    }
}

// Rebuilds the sum from current prices, not from a record of payments: a stat at level 3 adds the
// prices of levels 1, 2 and 3. Levels above the maximum add nothing.
float ConfigManager::GetTotalGoldUpgraded() {
    float total = 0;
    for (const Json& hero : DATA_GAMESAVE["bosses"].Values()) {
        for (const Json& level : hero["upgrades"].Values()) {
            const int bought = std::min(level.ToInt(), maxUpgradeLevel);
            for (int step = 1; step <= bought; ++step) total += static_cast<float>(GetUpgradeGold(step));
        }
    }
    return total;
}

// More than a query: success also sets the unlock flag and may show a pop-up. A skill with no
// listed requirements passes straight away.
bool ConfigManager::CheckUnlockSkill(const std::string& idHero, int indexSkill) {
    for (const auto& [statId, required] : SkillConfig(idHero, indexSkill)["unlock"].Members()) {
        if (GetUpgradeLevel(idHero, statId) < required.ToInt()) return false;
    }
    RecordSkillUnlock(idHero, indexSkill);
    return true;
}

Json ConfigManager::GetSkillUnlockRequirement(const std::string& heroId, int skillIndex) {
    // Takes a zero-based index, unlike CheckUnlockSkill: index 0 reads skill_1.
    return SkillConfig(heroId, skillIndex + 1)["unlock"];
}
