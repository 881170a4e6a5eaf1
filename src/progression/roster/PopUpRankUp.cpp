/*
 * Prices one rank-up for the hero in `FormUpdate::idHeroActive` and books it once paid.
 * `OpenPopUp` reads the level and fragment counts into fields, and the two payment handlers later
 * work from those fields, so it must run first. A handler that can charge the player does so, then
 * lets `BookRankUp` raise the rank, save, refresh the power-up screen and open the congratulation.
 * An open offer closes after either handler, paid or not.
 */
#include "progression/roster/PopUpRankUp.h"

#include "data/ConfigManager.h"
#include "data/helpers/TextHelpers.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/TopBar.h"
#include "menus/cards/CardCube.h"
#include "progression/powerup/FormUpdate.h"
#include "progression/roster/PopUpCongratulationRankUp.h"
#include "progression/roster/RankStars.h"

REGISTER_BEHAVIOUR(PopUpRankUp);

namespace {

// Runs parallel to `nameIndex`: row i takes its config key here and its label there. Both must
// keep the same order, and `listIndex` can hold at most ten rows.
constexpr std::array keyIndex{"Health", "Mana",        "Armor",     "Resist",   "Melee",
                              "Spell",  "GenMPPerSec", "MoveSpeed", "CritRate", "CritMult"};
constexpr std::array nameIndex{"Health",       "Mana",       "Armor", "Resistance", "Melee Attack",
                               "Range Attack", "Mana Regen", "Speed", "Crit Rate",  "Crit Damage"};

const std::string& HeroId() { return FormUpdate::idHeroActive; }

bool IsSpecialHero() { return In(HeroId(), {"GokuMaster", "GokuMasterDark"}); }

std::string FragmentId() { return IsSpecialHero() ? "heroFrag_" + HeroId() : "frag_destiny"; }

/// The record of the save that holds the count under `FragmentId`.
Json FragmentPurse() {
    // `RankUpByFragDestiny` writes the new count through the returned value, so it has to refer to
    // the save itself; a detached copy would lose the payment.
    const Json save = ConfigManager::DATA_GAMESAVE;
    return IsSpecialHero() ? save["inventory"]["misc"] : save;
}

// The list is indexed by the level to be reached, not by the current one.
Json FragmentCosts() {
    const Json game = ConfigManager::CONFIG_Game;
    return IsSpecialHero() ? game["SpecialRankUp"][HeroId()] : game["fragDestinyLevels"];
}

// The level is a parameter while the upgrade count is read from the save, so calling it with the
// next level previews the rank-up with the upgrades unchanged.
std::string UpgradedStatText(const std::string& key, int heroLevel) {
    const int upgrades = ConfigManager::GetUpgradeLevel(HeroId(), key);
    const float total = ConfigManager::GetTotalUpgradeAmountOmni(HeroId(), key, upgrades, heroLevel);
    if (In(key, {"Health", "Mana"})) return ToText(RoundToInt(total));
    // Rounds to a tenth of a percent: a total of 0.1234 becomes 123, then 12.3%.
    if (In(key, {"Armor", "Resist"})) return ToText(static_cast<float>(RoundToInt(total * 1000)) / 10) + "%";
    // The key is lower-cased for this lookup, so `Melee` reads `meleeBonus`. Bonus and upgrades
    // are both fractions: 0.2 and 0.15 add up to 35, shown without a percent sign.
    const float bonus = ConfigManager::CONFIG_CHARACTERS[HeroId()][ToLower(key) + "Bonus"].ToFloat();
    return ToText(RoundToInt(bonus * 100 + total * 100));
}

}  // namespace

void PopUpRankUp::Describe(Fields& fields) {
    PopUpBase2::Describe(fields);
    REQUIRED_FIELDS(imgStar, iconMoneyRankUp, amountDiamond, amountFragDestiny, amountFragDestinyBase, buttonDiamond,
                    buttonFragDestiny, listIndex);
    ACTIONS(OpenPopUp, RankUpByDiamond, RankUpByFragDestiny);
}

void PopUpRankUp::OpenPopUp() {
    // Must come first, since the rows and both prices are computed from `levelHero`.
    levelHero = ConfigManager::GetHeroLevel(HeroId());
    ShowRankStars(imgStar, levelHero);
    for (int i = 0; i < Count(listIndex); ++i) LoadIndexHero(i, At(keyIndex, i), At(nameIndex, i));
    // Special heroes rank up with their own fragments only, so their diamond price is not even
    // looked up.
    buttonDiamond->SetActive(!IsSpecialHero());
    if (!IsSpecialHero()) ShowDiamondPrice();
    ShowFragmentPrice();
    Open();
}

void PopUpRankUp::LoadIndexHero(int index, const std::string& key, const std::string& nameDisplay) const {
    const CardCube& row = *At(listIndex, index);
    const Json hero = ConfigManager::CONFIG_CHARACTERS[HeroId()];
    row.nameCube->SetText(nameDisplay);
    // These six are the stats computed from the hero level, so they alone get a second value. The
    // branches below leave `info` untouched.
    if (In(key, {"Health", "Mana", "Armor", "Resist", "Melee", "Spell"})) {
        row.amount->SetText(UpgradedStatText(key, levelHero));
        row.info->SetText(UpgradedStatText(key, levelHero + 1));
    } else if (key == "GenMPPerSec") {
        row.amount->SetText(ToText(hero[key].ToFloat()));
    } else if (key == "MoveSpeed") {
        row.amount->SetText(hero[key].ToString());
    } else if (In(key, {"CritRate", "CritMult"})) {
        row.amount->SetText(ToText(hero[key].ToFloat() * 100) + "%");
    } else {
        Log::Info("PopUpRankUp: Lỗi!");
    }
}

// A hero at level 3 pays entry 4. The entry must exist, which is why the offer is limited to
// heroes below the highest level.
int PopUpRankUp::DiamondCost() const { return ConfigManager::CONFIG_Game["diamondLevels"][levelHero + 1].ToInt(); }

void PopUpRankUp::ShowDiamondPrice() const {
    amountDiamond->SetText(ToText(DiamondCost()));
    buttonDiamond->interactable = ConfigManager::GetCurrency(CurrencyType::diamond) >= DiamondCost();
}

void PopUpRankUp::ShowFragmentPrice() {
    // A save without this entry counts as owning 0.
    amountFrag = FragmentPurse().Get(FragmentId(), 0).ToInt();
    amountFragNextRank = FragmentCosts()[levelHero + 1].ToInt();
    iconMoneyRankUp->LoadSprite(Format("{}{}", ConfigManager::iconPath_item, FragmentId()));
    amountFragDestiny->SetText(ToText(amountFrag));
    amountFragDestinyBase->SetText(Format("/{}", amountFragNextRank));
    buttonFragDestiny->interactable = amountFrag >= amountFragNextRank;
}

void PopUpRankUp::RankUpByDiamond() {
    if (!isOpened) return;  // A second tap, while the offer fades, must not pay again.
    // The balance is tested again at the tap, this time with the top bar's figure.
    if (TopBar::instance()->getDiamond() >= DiamondCost()) {
        ConfigManager::AddCurrency(CurrencyType::diamond, static_cast<float>(-DiamondCost()), false,
                                   ItemSource::RankUp);
        TopBar::instance()->ActualRefreshResource();
        BookRankUp("diamond");
    }
    Close();
}

void PopUpRankUp::RankUpByFragDestiny() {
    if (!isOpened) return;
    if (amountFrag >= amountFragNextRank) {
        // With 12 owned and a price of 10, 2 are written back. The field is lowered as well, so it
        // agrees with the save.
        amountFrag -= amountFragNextRank;
        FragmentPurse().Set(FragmentId(), amountFrag);
        BookRankUp(FragmentId());
    }
    Close();
}

// Call it after the payment, so that the save follows both the charge and the new rank.
// `levelHero` still holds the old level here, hence the + 1 for the congratulation.
void PopUpRankUp::BookRankUp(const std::string& byResource) const {
    ConfigManager::RankUp(HeroId(), byResource);
    ConfigManager::SaveGame();
    FormUpdate::instance()->OnActivate();
    PopUpCongratulationRankUp::instance()->Show(levelHero + 1, listIndex);
}

void PopUpRankUp::Close() {
    TopBar::instance()->lockObj->SetActive(false);
    PopUpBase2::Close();
}
