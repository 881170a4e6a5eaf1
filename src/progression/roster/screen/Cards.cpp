/*
 * Fills the hero list and keeps its sort order. `OnActivate` resets the order and calls
 * `SortListHero`, which picks one of the shared lists, splits it into unlocked and locked heroes,
 * fills the cards in that sequence and selects one through `ShowHeroActive`. `isFrist` marks the
 * first sort of a visit, which sets up the cards; later sorts refill the same ones.
 * `ReadFigureAhead` and `MakeCardAhead` do part of this work before the screen opens.
 */
#include "data/AnalyticManager.h"
#include "data/ConfigManager.h"
#include "data/HeroStats.h"
#include "engine/Engine.h"
#include "engine/animation/TweenAlpha.h"
#include "engine/animation/TweenPosition.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "match/effects/Hero2DAnim.h"
#include "menus/FactoryObject.h"
#include "menus/GUIManager2.h"
#include "menus/cards/CardCube.h"
#include "menus/cards/CardHero.h"
#include "menus/tutorial/TutorialManagerGUI.h"
#include "progression/roster/FormHero.h"
#include "progression/roster/RankStars.h"

REGISTER_BEHAVIOUR(FormHero);

namespace {

// Seconds between the entries of neighbouring cards: the card at index 10 starts after 0.3.
constexpr float kCardInterval = 0.03f;

// The names need an aspect above 1.33 + 0.6 * 0.44 = 1.594. A 16:10 screen (1.6) just passes, a
// 4:3 screen (1.333) does not.
bool HasRoomForFormNames() {
    constexpr float kNarrowAspect = 1.33f, kAspectRange = 0.44f, kLeastShare = 0.6f;
    const float aspect = static_cast<float>(kScreenWidth) / kScreenHeight;
    return (aspect - kNarrowAspect) / kAspectRange > kLeastShare;
}

// The chosen button has a dim base with a white arrow and label, the other the reverse. A negative
// y scale turns the arrow over, and both arrows follow the one shared direction.
void StyleSortButton(Image& base, Image& arrow, Text& label, bool isChosen, bool isDown) {
    constexpr Color kDim{0.45f, 0.45f, 0.45f, 1};
    constexpr float kBaseAlpha = 0.6f;
    base.color = (isChosen ? kDim : kWhite).WithAlpha(kBaseAlpha);
    arrow.color = label.color = isChosen ? kWhite : kDim;
    arrow.Object()->SetLocalScale({1, isDown ? -1 : 1, 1});
}

void ShowIdentity(CardHero& card) {
    const Json hero = ConfigManager::CONFIG_CHARACTERS[card.idHero];
    card.Object()->SetName(card.idHero);
    // Both ids are empty when the config has no such form. The detail panel relies on an empty
    // `idHeroAwake` to hide the choice of forms.
    card.idHeroAwake = hero.Get("awakenTo", "").ToString();
    card.idHeroNormal = hero.Get("awakenFrom", "").ToString();
    card.awakenedObject->SetActive(hero.ContainsKey("awakenTo"));
    const std::string rarityPath = "Prefabs/GUI2/HeroRare/" + hero["rare"].ToString();
    card.background->LoadSprite(rarityPath);
    card.frame->LoadSprite(rarityPath + "Frame");
    card.imageHero->SetSprite(ConfigManager::GetHeroSprite(card.idHero, HeroSprite::Portrait));
    card.classHero->LoadSprite(Format("Prefabs/GUI2/HeroClass/{}", hero["type"].ToInt()));
}

void ShowProgress(const CardHero& card, bool isUnlock) {
    const int level = ConfigManager::GetHeroLevel(card.idHero);
    card.lockObject->SetActive(!isUnlock);
    card.openObject->SetActive(isUnlock);
    card.powerUp->SetText(ToText(HeroStats::GetPlayerHeroStats(card.idHero, GameType::Versus)->powerRating));
    ShowRankStars(card.star, level);
    // Lit when the experience already reaches a higher level than the hero has. The fraction is
    // cut off, so at level 3 a value of 3.9 shows nothing and 4.0 shows the mark.
    card.icon_Attention->SetActive(level < TruncateToInt(ConfigManager::GetHeroLevelByExp(card.idHero)));
}

}  // namespace

void FormHero::Describe(Fields& fields) {
    FormBase2::Describe(fields);
    REQUIRED_FIELDS(factoryHero, sortTab, sortRareBase, sortPowerBase, sortRareArrow, sortPowerArrow, sortRareText,
                    sortPowerText, listTweenAlpha, listTweenPosition);
    REQUIRED_FIELDS(h2a, nameHero, introduceHero, imageEmblem, pointInfoCore, tableInfo, infoSkill, buttonUpgrade);
    REQUIRED_FIELDS(awakeObj, btnNormalForm, btnAwakeForm, textNameNormalForm, textNameAwakeForm, btnAwake,
                    textUnlockAwake, textAmountFragAwake, imgFragAwake);
    ACTIONS(OpenSortTab, SortListHero, OpenHeroNormal, OpenHeroAwake, AwakeHero, OpenFormPowerUp, OpenTableInfo,
            CloseTableInfo);
}

void FormHero::OnActivate() {
    textNameNormalForm->SetActive(HasRoomForFormNames());
    textNameAwakeForm->SetActive(HasRoomForFormNames());
    for (const Ref<Tween>& tween : listTweenAlpha) tween->Restart();
    for (const Ref<Tween>& tween : listTweenPosition) tween->Restart();
    tableInfo->SetActive(false);
    AnalyticManager::SetScreen(ScreenName::Heroes);
    // Visiting the screen empties the list of newly unlocked heroes.
    ConfigManager::DATA_GAMESAVE.Set("newHeroUnlock", Json::Array());

    // Upgrades since the last visit have changed the power order.
    GUIManager2::RefreshListHero();
    // Set before the sort below, so that it sets up the cards and does not try to keep a former
    // selection.
    isFrist = true;
    indexSort = kSortByRarity;
    isSortDown = true;  // The sort below repeats the order, and so turns it upward.
    // `OpenSortTab` is a toggle, so it is called only when the tab was left open, to close it.
    if (isOpenSortTab) OpenSortTab();
    SortListHero(kSortByRarity);

    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::OpenScreenHero);
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::OpenScreenHero_emblem);
}

void FormHero::OpenSortTab() {
    isOpenSortTab = !isOpenSortTab;
    sortTab->SetActive(isOpenSortTab);
}

// Sorting by the current key turns the direction; changing the key keeps it. The selected hero
// stays selected across the new order.
void FormHero::SortListHero(int idSort) {
    // Read before the cards are refilled, because afterwards the same index may hold another hero.
    // On the first sort there is no selection to keep.
    const std::string keptHero = isFrist ? "" : At(cardHero, idCardActive)->idHero;
    if (idSort == indexSort) isSortDown = !isSortDown;
    indexSort = idSort;
    // `indexSort` and `isSortDown` must be final by now: the buttons and `SortedHeroes` both read
    // them.
    ShowSortButtons();

    AddListHero(SortedHeroes());
    if (isFrist) {
        factoryHero->CreateObj(Count(SortedHeroes()));
        // Gives `cardHero` a place for every hero, since `ShowHeroCards` assigns by index and does
        // not append.
        cardHero.assign(SortedHeroes().size(), nullptr);
    }
    ShowHeroCards(0, listHeroUnlock, true);
    // Locked heroes continue where the unlocked ones end: with 5 unlocked, the first locked card
    // has index 5.
    ShowHeroCards(Count(listHeroUnlock), listHeroLock, false);

    isFrist = false;
    const auto kept = std::ranges::find_if(cardHero, [&](const auto& card) { return card->idHero == keptHero; });
    // Falls back to the first card when the kept hero is not found, as on the first sort, where
    // the id is empty. At least one hero must therefore exist.
    ShowHeroActive(kept != cardHero.end() ? *kept : At(cardHero, 0));
}

void FormHero::ShowSortButtons() const {
    StyleSortButton(*sortRareBase, *sortRareArrow, *sortRareText, indexSort == kSortByRarity, isSortDown);
    StyleSortButton(*sortPowerBase, *sortPowerArrow, *sortPowerText, indexSort == kSortByPower, isSortDown);
}

// Depends on the opening order set in `OnActivate`. If that order or the first selection changes,
// this choice has to change with it, or the wrong figure is loaded.
void FormHero::ReadFigureAhead() {
    // Opening sorts by rarity upward and selects the first card: the first unlocked hero, else the first.
    const std::vector<std::string>& heroes = GUIManager2::listHerosRareUp;
    if (heroes.empty()) return;
    const auto unlocked =
        std::ranges::find_if(heroes, [](const std::string& heroId) { return ConfigManager::IsHeroUnlocked(heroId); });
    const std::string& shown = unlocked != heroes.end() ? *unlocked : heroes.front();
    Template::Load(Hero2DAnim::HERO_PATH + shown);
    // Its class's introduction is shown with it.
    Template::Load(Hero2DAnim::CLASS_INTRO_PATH + ConfigManager::GetHeroClassName(shown));
}

// Returns false when there is no form or it is already active, so cards are not prepared while the
// screen is in use. The null test must stay first.
bool FormHero::MakeCardAhead() {
    const Ref<FormHero> form = instance();
    return form && !form->IsActiveSelf() && form->factoryHero->MakeOneAhead(Count(GUIManager2::listHerosRareUp));
}

// Returns a reference to one of four shared lists, without copying or sorting.
const std::vector<std::string>& FormHero::SortedHeroes() const {
    if (indexSort == kSortByRarity) return isSortDown ? GUIManager2::listHerosRareDown : GUIManager2::listHerosRareUp;
    return isSortDown ? GUIManager2::listHerosPowerDown : GUIManager2::listHerosPowerUp;
}

// Clears the former split first. Within each group the heroes keep the order of `heroIds`.
void FormHero::AddListHero(const std::vector<std::string>& heroIds) {
    listHeroUnlock.clear();
    listHeroLock.clear();
    for (const std::string& heroId : heroIds) {
        (ConfigManager::IsHeroUnlocked(heroId) ? listHeroUnlock : listHeroLock).push_back(heroId);
    }
}

// Fills consecutive cards from `idStart`; the factory and `cardHero` must both reach to `idStart`
// plus the number of heroes.
void FormHero::ShowHeroCards(int idStart, const std::vector<std::string>& heroIds, bool isUnlock) {
    int index = idStart;
    for (const std::string& heroId : heroIds) {
        // A locked hero's experience is reset in its data, and this precedes `ShowProgress`, which
        // compares the level with the experience.
        if (!isUnlock) ConfigManager::GetHeroData(heroId).Set("exp", 0);
        const Ref<CardHero> card = At(factoryHero->listComponents, index)->Get<CardHero>();
        At(cardHero, index) = card;
        card->idCard = index;
        card->idHero = heroId;
        ShowIdentity(*card);
        ShowProgress(*card, isUnlock);

        card->tweenAlpha->delay = card->tweenPosition->delay = kCardInterval * static_cast<float>(index);
        card->tweenAlpha->Restart();
        card->tweenPosition->Restart();
        // Cards are reused by every sort, so without clearing, each sort would add one more
        // handler to the same button.
        card->button->onClick.Clear();
        // The handler holds the card and not a hero id, so a tap selects whatever hero the card
        // shows at that moment.
        card->button->onClick.Connect(this, [this, card] { ShowHeroActive(card); });
        ConfigManager::AttachUIAudio(card->Object());
        ++index;
    }
}
