/*
 * Runs the hero carousel: activation sorts and fills the cards, and the next frame scrolls to the
 * opening one. From then on each fixed step derives the select button, the refresh button and its
 * price from the card and hero in the middle, which are shared static fields. Paying removes the
 * hero's cooldown, and selecting hands the hero to `FormVSVersus`. Both handlers check the state
 * again when tapped instead of relying on how the buttons were last drawn.
 */
#include "galaxy/versus/FormVersus2.h"

#include "data/AnalyticManager.h"
#include "data/AndroidBridge.h"
#include "data/ConfigManager.h"
#include "data/ExtensionMethods.h"
#include "data/HeroStats.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "galaxy/versus/FormVSVersus.h"
#include "menus/FactoryObject.h"
#include "menus/GUIManager2.h"
#include "menus/TopBar.h"
#include "menus/cards/HeroVersusScroll.h"
#include "menus/helpers/ScrollSnapRect.h"
#include "store/PopUpStore.h"

REGISTER_BEHAVIOUR(FormVersus2);

namespace {

constexpr int kStarWidth = 40;
// Past this many paid refreshes the price stops rising.
constexpr int kMostPriceRises = 2;

bool IsUnlocked(const std::string& heroId) {
    return ConfigManager::DATA_GAMESAVE["bosses"][heroId]["unlocked"].ToBool();
}

bool IsResting(const std::string& heroId) { return ConfigManager::GetVersusCooldown(heroId) > TimeSpan{}; }

int Diamonds() { return ConfigManager::DATA_GAMESAVE["diamond"].ToInt(); }

// Each price is rounded up on its own after the multiplier: 15 at a multiplier of 0.5 is 7.5 and
// costs 8.
int PriceOf(std::string_view key) {
    return CeilToInt(ConfigManager::diamondCostMult_VersusRefresh *
                     ConfigManager::CONFIG_Game[key]["versus"].ToFloat());
}

void ShowHero(CardHero& card, const std::string& heroId) {
    const Json record = ConfigManager::CONFIG_CHARACTERS[heroId];
    card.idHero = heroId;
    card.background->LoadSprite("Prefabs/GUI2/HeroRare/" + record["rare"].ToString());
    card.frame->LoadSprite(Format("Prefabs/GUI2/HeroRare/{}Frame", record["rare"].ToString()));
    card.imageHero->SetSprite(ConfigManager::GetHeroSprite(heroId, HeroSprite::BigPortrait));
    card.nameHero->SetText(record["name"].ToString());
    card.classHero->LoadSprite("Prefabs/GUI2/HeroClass/" + record["type"].ToString());
    card.powerUp->SetText(ToText(HeroStats::GetPlayerHeroStats(heroId, GameType::Versus)->powerRating));

    const std::string emblem = ConfigManager::DATA_GAMESAVE["bosses"][heroId]["emblem"].ToString();
    card.emblem->SetActive(!emblem.empty());
    if (!emblem.empty()) card.emblem->LoadSprite("Prefabs/GUI/Equip/Emblem/FormEmblem/" + emblem);

    const bool isUnlocked = IsUnlocked(heroId);
    card.openObject->SetActive(isUnlocked);
    card.lockObject->SetActive(!isUnlocked);
    if (!isUnlocked) return;
    const int level = ConfigManager::GetHeroLevel(heroId);
    // The width reveals one star per level: level 3 gives 120.
    card.star->Get<UiRect>()->SetWidth(static_cast<float>(level * kStarWidth));
    // The mark appears when experience is enough for a whole level above the present one. At level
    // 3, a value of 4.2 truncates to 4 and shows it, while 3.9 truncates to 3 and does not.
    card.icon_Attention->SetActive(level < TruncateToInt(ConfigManager::GetHeroLevelByExp(heroId)));
}

}  // namespace

void FormVersus2::Describe(Fields& fields) {
    FormBase2::Describe(fields);
    REQUIRED_FIELDS(listCardHero, scrollSnapRect, btnSelect, btnRefresh, txtRefreshCost);
    ACTIONS(OpenFormVSVersus, OnClickRefresh);
}

void FormVersus2::OnActivate() {
    AnalyticManager::SetScreen(ScreenName::Versus);
    std::vector<std::string> heroes = GUIManager2::listHerosRareUp;
    // Unlocked heroes move to the front and both groups keep their rarity order. `OpeningCard`
    // relies on this when it falls back to card 0.
    std::ranges::stable_partition(heroes, IsUnlocked);
    listCardHero->CreateObj(Count(heroes));
    for (int index = 0; index < Count(heroes); ++index) {
        const Ref<HeroVersusScroll> card = CardAt(index);
        card->idCard = index;
        ShowHero(*card, At(heroes, index));
        // Pages follow the order of the children, which the last visit left piled up.
        card->Object()->SetSiblingIndex(index);
    }
    // The carousel may have laid its pages out before the order was set back.
    scrollSnapRect->RefreshPageCount();
    // The active card is set at once, so the selection checks have a valid index, while the
    // scrolling itself waits for `OnFrame`.
    openingPage = idCardActive = OpeningCard(heroes);
}

int FormVersus2::OpeningCard(const std::vector<std::string>& heroes) {
    // The kept index may lie beyond a shorter list: 12 with ten heroes becomes 9. With no heroes
    // it becomes 0, and the size test below then keeps `At` from being called.
    const int kept = std::clamp(idCardActive, 0, std::max(Count(heroes) - 1, 0));
    if (kept < Count(heroes) && IsUnlocked(At(heroes, kept))) return kept;
    // Unlocked heroes lead, so the first card is one the player owns, if any; a resting one can be paid free.
    return 0;
}

void FormVersus2::OnFrame() {
    FormBase2::OnFrame();
    if (openingPage < 0) return;
    Log::Info(Format("Update{}", openingPage));
    // The exchange resets the field, so the jump happens once per visit and does not pull the
    // player back while scrolling.
    scrollSnapRect->SetPage(std::exchange(openingPage, -1));
}

Ref<HeroVersusScroll> FormVersus2::CardAt(int index) const {
    return At(listCardHero->listComponents, index)->Get<HeroVersusScroll>();
}

// Reads the state shown on the card: its open part must be active and its countdown text empty.
bool FormVersus2::IsSelectable() const {
    const Ref<HeroVersusScroll> card = CardAt(idCardActive);
    return card->openObject->IsActiveSelf() && card->timeCountdown->GetText().empty();
}

// Runs on each fixed step, so the buttons follow scrolling and a rest that runs out without any
// event.
void FormVersus2::onSelectionChange_ssr() {
    btnSelect->interactable = IsSelectable();
    btnRefresh->SetActive(IsResting(idHeroActive));
    if (btnRefresh->IsActiveSelf()) RefreshCost();
}

void FormVersus2::RefreshCost() {
    // The daily refresh comes before the count is read, so the price rests on the count it leaves
    // behind.
    ConfigManager::DailyRefresh(false);
    const int bought = ConfigManager::DATA_GAMESAVE["refreshed"].Get("versus", 0).ToInt();
    // With a base of 15 and a rise of 5, refreshes cost 15, 20 and then 25 from the third on. The
    // clamp also keeps a negative count from lowering the price.
    refreshCost = PriceOf("refreshCost") + std::clamp(bought, 0, kMostPriceRises) * PriceOf("refreshCostAdd");
    txtRefreshCost->SetText(ToText(refreshCost));
    txtRefreshCost->color = Diamonds() < refreshCost ? kRed : kBlack;
}

void FormVersus2::OnClickRefresh() {
    // The rest may have ended since the button was drawn; without this check the player would pay
    // for nothing.
    if (!IsResting(idHeroActive)) return;
    // `refreshCost` is the value last written to the label, so the player is charged the price on
    // display.
    if (Diamonds() < refreshCost) {
        return PopUpStore::AskForDiamonds();
    }
    ConfigManager::AddCurrency(CurrencyType::diamond, static_cast<float>(-refreshCost), false,
                               ItemSource::VersusRefresh);
    AddOrSetInt(ConfigManager::DATA_GAMESAVE["refreshed"], "versus", 1);
    ConfigManager::versusCooldown->erase(idHeroActive);
    ConfigManager::SaveVersusCooldown(false);
    ConfigManager::SaveGame();
    TopBar::instance()->RefreshResource();
    // Updates the buttons and the price right away instead of at the next fixed step.
    onSelectionChange_ssr();
}

void FormVersus2::OpenFormVSVersus() const {
    AndroidBridge::ShowAd();
    if (!IsSelectable()) return;
    // The hero must be set before the form changes, because `FormVSVersus` reads it on activation.
    FormVSVersus::instance()->idHero = idHeroActive;
    ConfigManager::DATA_GAMESAVE.Set("character", idHeroActive);
    Log::Info("OpenFormVSVersus" + idHeroActive);
    ChangeForm(FormVSVersus::instance());
}
