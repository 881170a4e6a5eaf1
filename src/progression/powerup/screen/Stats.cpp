/*
 * Turns upgrade levels and hero config into the numbers on the stat rows and the detail panel,
 * with the equipped emblem's bonuses appended in colour. LoadDataUpgrade has to run before a row
 * is previewed, since it sets the row's key, rank, step and value. LoadHeroDetail writes the base
 * texts first and then adds the emblem's part.
 */
#include "progression/powerup/FormUpdate.h"

#include "data/ConfigManager.h"
#include "data/HeroStats.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "menus/GUIManager2.h"
#include "menus/TopBar.h"
#include "progression/powerup/EmblemBase.h"
#include "progression/powerup/IndexUpdate.h"
#include "progression/powerup/PopUpUpgradeIndex.h"

namespace {

Json HeroConfig() { return ConfigManager::CONFIG_CHARACTERS[FormUpdate::idHeroActive]; }

/// Points for health, mana and attacks; per cents to one decimal for defences.
float ShownValue(const std::string& key) {
    const std::string& heroId = FormUpdate::idHeroActive;
    const float total = ConfigManager::GetTotalUpgradeAmount(heroId, key, ConfigManager::GetUpgradeLevel(heroId, key));
    // Multiplying by 1000 and dividing by 10 keeps one decimal: 0.1234 becomes 123.4, rounds to
    // 123 and shows as 12.3.
    if (key == "Armor" || key == "Resist") return Round(total * 1000) / 10;
    if (key == "Melee" || key == "Spell")
        return Round(100 * HeroConfig()[ToLower(key) + "Bonus"].ToFloat() + 100 * total);
    // The hero's own bonus and the upgrades are both fractions: 0.2 and 0.15 show as 35.
    return Round(total);
}

void AppendBonus(const Ref<Text>& text, float bonus, std::string_view unit) {
    // Adds to whatever the text holds, so the base value must be rewritten before each call or
    // bonuses pile up.
    text->SetText(Format("{}<color=#5EE833FF> (+{}{})</color>", text->GetText(), ToText(bonus), unit));
}

}  // namespace

void FormUpdate::LoadDataUpgrade() const {
    for (const Ref<IndexUpdate>& row : indexUpdate) {
        // The row's name is the stat key, so renaming a row breaks its link to the config.
        row->nameKey = row->Name();
        const int level = ConfigManager::GetUpgradeLevel(idHeroActive, row->nameKey);
        // With 5 levels per rank, level 13 would be rank 2 with 3 steps done.
        row->rankUpdate = level / ConfigManager::kLevelsPerRank;
        row->levelUpdate = level % ConfigManager::kLevelsPerRank;
        row->valueUpdate = ShownValue(row->nameKey);
    }
}

void FormUpdate::LoadHeroDetail() const {
    const Json hero = HeroConfig();
    nameHero->SetText(hero["name"].ToString());
    healthHero->SetText(ToText(ShownValue("Health")));
    manaHero->SetText(ToText(ShownValue("Mana")));
    defenseHero->SetText(ToText(ShownValue("Armor")) + "%");
    resistanceHero->SetText(ToText(ShownValue("Resist")) + "%");
    speedHero->SetText(hero["MoveSpeed"].ToString());
    meleeAttackHero->SetText(ToText(ShownValue("Melee")));
    rangeAttackHero->SetText(ToText(ShownValue("Spell")));
    critRateHero->SetText(ToText(100 * hero["CritRate"].ToFloat()) + "%");
    critDamageHero->SetText(ToText(100 * hero["CritMult"].ToFloat()) + "%");
    manaRegen->SetText(ToText(hero["GenMPPerSec"].ToFloat()));
    if (!emblemHeroUsing) return;
    const std::vector<std::string>& keys = GUIManager2::instance()->keyBuff;
    for (int i = 0; i < Count(keys); ++i) {
        // keyBuff and valueBuff are matched by position, so their orders must agree. A zero means
        // that the emblem leaves that stat alone.
        if (const float percent = At(emblemHeroUsing->valueBuff, i); percent != 0)
            ShowEmblemBonus(At(keys, i), percent);
    }
}

void FormUpdate::ShowEmblemBonus(const std::string& key, float percent) const {
    using Line = std::pair<const char*, Ref<Text>>;
    for (const auto& [id, text] : {Line{"Health", healthHero}, Line{"Mana", manaHero}, Line{"Melee", meleeAttackHero},
                                   Line{"Spell", rangeAttackHero}}) {
        // These stats gain a share of the shown value: 10 per cent on 500 health reads "500
        // (+50)".
        if (key == id) return AppendBonus(text, percent * ShownValue(key) / 100, "");
    }
    for (const auto& [id, text] : {Line{"Armor", defenseHero}, Line{"Resist", resistanceHero},
                                   Line{"CritRate", critRateHero}, Line{"CritMult", critDamageHero}}) {
        // These are percentages already, so the emblem's figure is shown as it is, not scaled by
        // the base.
        if (key == id) return AppendBonus(text, percent, "%");
    }
    if (key == "MPRegen" || key == "GenMPPerSec")
        return AppendBonus(manaRegen, HeroConfig()["GenMPPerSec"].ToFloat() * percent / 100, "");
    // Health regeneration is a known key without a line on this panel, so it is passed over
    // without a log entry.
    if (key != "HPRegen" && key != "GenHPPerSec") Log::Info("FormUpdate: Lỗi kiểu Buff");
}

void FormUpdate::ShowPower(const std::string& caption) const {
    textPower->SetText(caption + ToText(HeroStats::GetPlayerHeroStats(idHeroActive, GameType::Versus)->powerRating));
}

void FormUpdate::OpenPopUpUpgradeIndex(Ref<IndexUpdate> row) const {
    // The lock is taken here and released by PopUpUpgradeIndex::Close, so opening the popup by
    // another path would leave the top bar unlocked.
    TopBar::instance()->lockObj->SetActive(true);
    popUpUpgradeIndex->OpenPopUp(row);
}
