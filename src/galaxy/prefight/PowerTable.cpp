/*
 * Builds the power breakdown shown before a fight, with one column for the player and one for the
 * enemy. A heading splits the rating into its base and this fight's shift, and the lines below
 * explain the shift. A line helper returns an empty string when its modifier does not apply, so
 * the columns are made by plain concatenation. Opening and closing the table also switches the top
 * bar's lock.
 */
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "galaxy/FormLanding.h"
#include "galaxy/FormVSGalaxy.h"
#include "galaxy/GalaxyEnemyNode.h"
#include "galaxy/prefight/Strength.h"
#include "menus/TopBar.h"
#include "menus/cards/CardCube.h"

namespace {
constexpr float kExhaustedStamina = 0.2f;

// Zero gives an empty string, and a negative number brings its own minus sign: 120 reads "+120",
// -45 reads "-45".
std::string GetStringNumber(float value) { return value == 0 ? "" : (value > 0 ? "+" : "") + ToText(value); }

std::string Heading(const HeroStats& stats) {
    // The rating already contains the shift, so it is taken off to show the base. A rating of 1200
    // with a shift of 200 reads "(1000+200)", and without a shift "(1200)".
    const int shift = PowerShift(stats);
    return Format("{} ({}{})", ConfigManager::GetHeroName(stats.heroId), stats.powerRating - shift,
                  GetStringNumber(static_cast<float>(shift)));
}

const std::string& ClassOfHero(const HeroStats& stats) {
    return At(ConfigManager::heroClassTitles, ConfigManager::GetHeroClassIndex(stats.heroId));
}

// The sign of `own.prAdd_classOp` decides which class is named first, the one with the advantage.
std::string OppositionLine(const HeroStats& own, const HeroStats& other, const char* counters, const char* all) {
    if (own.prAdd_classOp == 0) return "";
    if (own.prAdd_classOp < 0)
        return Format("* {} {} {}: -20% {}\n", ClassOfHero(other), counters, ClassOfHero(own), all);
    return Format("* {} {} {}: +20% {}\n", ClassOfHero(own), counters, ClassOfHero(other), all);
}

std::string BoosterLine(const std::string& id) {
    const Json booster = ConfigManager::CONFIG_Equips["consumable"][id];
    const auto line = [&](const char* stat, const char* effect) {
        return Format("* {}: +{}% {}\n", booster["name"].ToString(), ToText(booster["statBoost"][stat].ToFloat() * 100),
                      effect);
    };
    // "dmg" is tested first, so an id holding both marks gets the spell line. A boost of 0.25
    // reads "+25%".
    if (Contains(id, "dmg")) return line("Spell", "损害");
    return Contains(id, "tf") ? line("UltiChargeRate", "真正的形成率") : "";
}

const char* StaminaLine(const HeroStats& stats) {
    if (stats.prAdd_stamina == 0) return "";
    if (stats.prAdd_stamina > 0) return "* 耐力(>90%): +20% 伤害\n";
    // Only a penalty reaches this point: stamina 0.15 gives the -80% line, 0.35 the -30% line.
    return stats.curStamina <= kExhaustedStamina ? "* 耐力(<20%): -80% 伤害\n" : "* 耐力(20%-50%): -30% 伤害\n";
}
}  // namespace

void FormVSGalaxy::OpenTableInfo() const {
    TopBar::instance()->lockObj->SetActive(true);
    tableInfo->SetActive(true);
    myHeroPowerDetail->nameCube->SetText(Heading(MyStats()));
    myHeroPowerDetail->info->SetText(MyPowerLines());
    enemyPowerDetail->nameCube->SetText(Heading(*enemyStats));
    enemyPowerDetail->info->SetText(EnemyPowerLines());
}

void FormVSGalaxy::CloseTableInfo() const {
    TopBar::instance()->lockObj->SetActive(false);
    tableInfo->SetActive(false);
}

std::string FormVSGalaxy::MyPowerLines() const {
    std::string lines = OppositionLine(MyStats(), *enemyStats, "抵制", "所有");
    if (MyStats().prAdd_consumable != 0) {
        for (const std::string& id : ConfigManager::GetActiveBoosters()) lines += BoosterLine(id);
    }
    const Json buff = ConfigManager::DATA_GAMESAVE.Get("galaxyMatchBuff", Json::Object());
    // Only the first entry is shown, its key being the stat and its value a fraction: -0.5 reads
    // "-50%".
    if (MyStats().prAdd_buff != 0 && buff.Count() > 0)
        lines += Format("* 陷阱: {}% {}\n", GetStringNumber(buff[0].ToFloat() * 100),
                        ConfigManager::GetStatTitle(buff.GetKeyByIndex(0)));
    return lines + StaminaLine(MyStats());
}

std::string FormVSGalaxy::EnemyPowerLines() const {
    const std::string lines = OppositionLine(*enemyStats, MyStats(), "counters", "All");
    if (!enemy->isSystemBoss || enemyStats->prAdd_systemBoss == 0) return lines;
    if (enemyStats->prAdd_systemBoss > 0) return lines + "* Buffed Star Boss: +100% All\n";
    // The multiplier is what remains of the lord's power, so 0.7 becomes 70 and the line reads
    // "-30%".
    const int strength = RoundToInt(ConfigManager::GetSystemBossPowerMult(FormLanding::Address().SystemId()) * 100);
    return lines + Format("* 削弱了星系领主: -{}% 所有\n", 100 - strength);
}
