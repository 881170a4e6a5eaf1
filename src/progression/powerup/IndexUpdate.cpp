/*
 * Shows one hero stat and buys its next upgrade step. `Enable` redraws the row from `rankUpdate`,
 * `levelUpdate` and `valueUpdate`, which this code reads but does not set, so they must be filled
 * in beforehand. A purchase takes the currencies, raises the level in the save, has the power-up
 * screen reload its data, and then redraws. Prices and the next gain both derive from the single
 * step number that `Step` makes of rank and level.
 */
#include "progression/powerup/IndexUpdate.h"

#include "data/ConfigManager.h"
#include "data/DebugManager.h"
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/audio/AudioManager.h"
#include "menus/TopBar.h"
#include "progression/powerup/FormUpdate.h"
#include "progression/powerup/PopUpSkipUpgrade.h"

REGISTER_BEHAVIOUR(IndexUpdate);

namespace {

struct RankLook {
    const char* letter;
    Color text, outline;
};

constexpr Color kBronze{0.674f, 0.56f, 0.458f, 1}, kBronzeEdge{0.168f, 0.117f, 0.109f, 1};
constexpr Color kGoldEdge{1, 0.6f, 0.156f, 1};
// Indexed by rank, from 0 for D to 5 for SS. `kTopRank` must stay the last index, since
// `RankLetter` uses it as the bound for reading this table.
constexpr RankLook kRanks[] = {{"D", kBronze, kBronzeEdge},
                               {"C", kBronze, kBronzeEdge},
                               {"B", {0.78f, 0.847f, 0.886f, 1}, {0.184f, 0.345f, 0.486f, 1}},
                               {"A", {0.733f, 0.894f, 0.984f, 1}, {0.031f, 0.47f, 1, 1}},
                               {"S", kWhite, kGoldEdge},
                               {"SS", kWhite, kGoldEdge}};
constexpr int kTopRank = 5;
constexpr float kRepPerGold = 0.05f;

}  // namespace

const char* IndexUpdate::RankLetter(int rank) { return rank < 0 || rank > kTopRank ? nullptr : kRanks[rank].letter; }

std::string IndexUpdate::StatName(const std::string& key) { return ConfigManager::GetStatTitle(key); }

void IndexUpdate::Describe(Fields& fields) {
    REQUIRED_FIELDS(textRankUpdate, textLevelUpdate, textValue, textUpdateFull, updateFull, twn_AlphaEffect,
                    twn_AlphaEffect2, countUpdate, iconUpdate);
    OPTIONAL_FIELDS(skipUpgradeObj, popUpSkipUpgrade);
    ACTIONS(OpenPopUpSkipUpgrade);
}

void IndexUpdate::OpenPopUpSkipUpgrade() {
    if (popUpSkipUpgrade) popUpSkipUpgrade->OpenPopUp(Ref<IndexUpdate>(this));
}

// Flattens rank and level into one count. If a rank had 5 levels, rank 2 with level 3 would be
// step 13.
int IndexUpdate::Step() const { return rankUpdate * ConfigManager::kLevelsPerRank + levelUpdate; }

// Goes by the object's name, not by `nameKey`. The unit is only appended to text and does not
// scale the value.
std::string IndexUpdate::Unit() const { return Name() == "Armor" || Name() == "Resist" ? "%" : ""; }

int IndexUpdate::CostGoldUpdate() const { return ConfigManager::GetUpgradeGold(Step()); }

// Derived from the gold price, so the two rise together: 1000 gold asks for 50 rep.
int IndexUpdate::CostRepUpdate() const { return RoundToInt(static_cast<float>(CostGoldUpdate()) * kRepPerGold); }

bool IndexUpdate::IsAffordable() const {
    return TopBar::instance()->getGold() >= CostGoldUpdate() && TopBar::instance()->getRep() >= CostRepUpdate();
}

void IndexUpdate::Enable() {
    skipCost = 0;
    textLevelUpdate->SetText(ToText(levelUpdate));
    // The cast keeps the fraction; the ring shows how much of the current rank is done.
    countUpdate->SetFill(static_cast<float>(levelUpdate) / ConfigManager::kLevelsPerRank);
    ShowRankUpdate(rankUpdate);
    SetTextValue(0);
    // The top rank has no further gain to preview, so the amount is set to 0 without a lookup.
    valueAddedNextUpdate =
        rankUpdate < kTopRank ? ConfigManager::GetAddedUpgradeAmount(FormUpdate::idHeroActive, nameKey, Step()) : 0;
    CheckUpdateFull();
    if (skipUpgradeObj)
        skipUpgradeObj->SetActive(ConfigManager::GetUpgradingStat(FormUpdate::idHeroActive, nameKey).has_value());
}

void IndexUpdate::ShowRankUpdate(int rank) const {
    // A rank outside the table is logged, and the label keeps its previous letter and colours.
    if (!RankLetter(rank)) return Log::Info("Error: Rank Update");
    textRankUpdate->SetText(kRanks[rank].letter);
    textRankUpdate->color = kRanks[rank].text;
    textRankUpdate->outlineColor = kRanks[rank].outline;
}

// Pass 0 for the current value, or a gain to show the total that it would lead to.
void IndexUpdate::SetTextValue(float valueNextUpdate) const {
    textValue->SetText(ToText(valueUpdate + valueNextUpdate) + Unit());
}

void IndexUpdate::CheckUpdateFull() const {
    updateFull->SetActive(rankUpdate == kTopRank);
    textUpdateFull->SetText("等级:SS\n(最大)");
}

void IndexUpdate::UpdateIndex() {
    // Checked before anything is spent, so a refused purchase changes neither the purses nor the
    // save.
    if (!IsAffordable() || Step() >= ConfigManager::maxUpgradeLevel) return;
    // Both prices must be taken before the level is reloaded below, because they are worked out
    // from the current step and would otherwise be those of the next one.
    ConfigManager::AddCurrency(CurrencyType::gold, static_cast<float>(-CostGoldUpdate()), true,
                               ItemSource::StatUpgrade);
    ConfigManager::AddCurrency(CurrencyType::rep, static_cast<float>(-CostRepUpdate()), true, ItemSource::StatUpgrade);
    TopBar::instance()->RefreshResource();
    const std::string& heroId = FormUpdate::idHeroActive;
    const int rankBefore = rankUpdate;
    // Only the save is raised here; the row's own rank and level are left to the reload.
    ConfigManager::GetHeroData(heroId)["upgrades"].Set(nameKey, ConfigManager::GetUpgradeLevel(heroId, nameKey) + 1);

    const Ref<FormUpdate> screen = FormUpdate::instance();
    screen->LoadDataUpgrade();
    // Has to follow the reload, since it draws from the row's fields.
    Enable();
    screen->LoadHeroDetail();
    screen->ShowPower("英雄能量: ");
    screen->LoadTableSkill();
    Flash();
    // Sound 2 marks a step that crossed into a new rank, sound 1 a step within the same rank. The
    // comparison needs `rankBefore`, which was kept from before the reload.
    AudioManager::OnUpgrade(rankUpdate > rankBefore ? 2 : 1);
    DebugManager::Log(Format(">> Upgraded {} of {} to {}", nameKey, heroId, Step()));
    // The profile's total power is the stored statistic, which would otherwise lag until the next launch.
    ConfigManager::ReportAccountPower();
    // Saved last, so that the payment, the new level and the reported power are written together.
    ConfigManager::SaveGame();
}

void IndexUpdate::Flash() const {
    // Restarts all the tweens on the first effect's object, but just the one tween of the second.
    for (const Ref<Tween>& tween : twn_AlphaEffect->Object()->GetAll<Tween>()) tween->Restart();
    twn_AlphaEffect2->Restart();
}

void IndexUpdate::ShowPreview(Text& level, Text& rank, Text& value, Image& icon) const {
    level.SetText(ToText(levelUpdate));
    rank.SetText(textRankUpdate->GetText());
    rank.color = textRankUpdate->color;
    rank.outlineColor = textRankUpdate->outlineColor;
    icon.SetSprite(iconUpdate->GetSprite());
    // A value of 12 with a gain of 3 and the unit "%" reads "12% + 3%", with the gain coloured.
    value.SetText(
        Format("{0}{2} + <color=#FFD571FF>{1}{2}</color>", ToText(valueUpdate), ToText(valueAddedNextUpdate), Unit()));
}
