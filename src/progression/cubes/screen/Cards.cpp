/*
 * Builds the list of cubes when the screen opens, picks the card to start on, and keeps the daily
 * countdown and an "open all" run going each frame. Two orders exist side by side: listTypeCube
 * and indexCardSelected follow the table, while the scene order decides what the player sees
 * first. Activation depends on its sequence: the cards must exist before one is chosen, and must
 * be in their places before their tweens are timed.
 */
#include "arena/FirebaseMP.h"
#include "arena/screens/FormArena.h"
#include "data/AnalyticManager.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/animation/TweenAlpha.h"
#include "engine/animation/TweenPosition.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "galaxy/planets/FormPlanet.h"
#include "menus/FactoryObject.h"
#include "menus/GUIManager2.h"
#include "menus/TopBar.h"
#include "menus/cards/CardCube.h"
#include "menus/tutorial/TutorialManagerGUI.h"
#include "progression/cubes/FormCube.h"
#include "progression/cubes/FormCubeSpin.h"

REGISTER_BEHAVIOUR(FormCube);

namespace {

/// Positions in the table of cubes.
constexpr int kTutorialCard = 0, kDailyCard = 1, kHeroCard = 4;
// Seconds between the tween starts of two neighbouring cards.
constexpr float kCardInterval = 0.04f;

/// The strip of top prizes shrinks on a screen that is narrower than 16:9.
float TopPrizesScale() {
    // The scale falls in a straight line with the aspect: 16:9 gives just over 1 and is clamped to
    // 1, 3:2 gives about 0.91, and 1.33 gives 0.85. A still narrower screen goes below 0.85,
    // because the clamp only stops at 0.
    constexpr float kNarrowAspect = 1.33f, kAspectRange = 0.44f, kNarrowScale = 0.85f;
    const float aspect = static_cast<float>(kScreenWidth) / kScreenHeight;
    return Clamp01((aspect - kNarrowAspect) * (1 - kNarrowScale) / kAspectRange + kNarrowScale);
}

}  // namespace

void FormCube::Describe(Fields& fields) {
    FormBase2::Describe(fields);
    REQUIRED_FIELDS(factoryTypeCube, scrollTypeCube, namCubeActive, infoCubeActive, amountCubeActive, imageCubeActive,
                    countDestinyText, costText, costTypeImage, buyButton, openButton, openAllButton);
    REQUIRED_FIELDS(topPrizes, listTopPrizes, popUpProbDetail, txtProbDetail, srProbDetail, popupSummaryOpenAll,
                    factoryRewardSummaryOpenAll, typeSummaryOpenAll, titleSummaryOpenAll);
    ACTIONS(OnClickProbDetail, OnClickCloseProbDetail, OpenPopUpBuy, OpenFormCubeSpin, OpenAll,
            ClosePopupSummaryOpenAll);
}

Json FormCube::Cubes() { return ConfigManager::CONFIG_Equips["gacha_pack"]; }

// A cube without an entry in the save counts as none owned.
int FormCube::Owned(const std::string& cubeId) { return ConfigManager::DATA_GAMESAVE["gacha"].Get(cubeId, 0).ToInt(); }

bool FormCube::IsPaidInDestiny(const Json& cube) { return cube.Get("currencyType", "").ToString() == "frag_destiny"; }

// A cube priced in frag_destiny can be opened straight from the balance without being owned first.
// A balance equal to the price is enough.
bool FormCube::CanPayInDestiny(const Json& cube) {
    return IsPaidInDestiny(cube) && ConfigManager::GetCurrency(CurrencyType::frag_destiny) >= cube["price"].ToInt();
}

void FormCube::SetCardTextColor(const CardCube& card, Color color) { card.nameCube->color = card.info->color = color; }

Ref<CardCube> FormCube::SelectedCard() const { return At(listTypeCube, indexCardSelected); }

std::string FormCube::SelectedId() const { return SelectedCard()->idCube; }

void FormCube::OnActivate() {
    AnalyticManager::SetScreen(ScreenName::Cubes);
    timeClosePopUpCongratulation = 0;
    // Drops a run left over from an earlier visit; otherwise OpenAll would refuse to start.
    listRewardsOpenAll.reset();
    popupSummaryOpenAll->SetActive(false);
    popUpProbDetail->SetActive(false);
    topPrizes->SetLocalScale({TopPrizesScale(), TopPrizesScale(), 1});
    BuildCards();
    ChooseFirstSelection();
    ShowInfoCube();
    ReplayCardTweens();
    scrollTypeCube->ScrollToTop();
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::OpenScreenCube);
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::OpenScreenCube_second);
}

// Back from a spin, the pointer is still where the player opened the cube: the cards keep their places, though the
// cube opened may have run out, so that the next tap lands on the card that was under it.
void FormCube::BuildCards() {
    // An empty list means that the cards have not been built yet, so there is no order to keep.
    const bool keepsOrder = GUIManager2::formLast == FormCubeSpin::instance() && !listTypeCube.empty();
    factoryTypeCube->CreateObj(Cubes().Count());
    listTypeCube.clear();
    for (int i = 0; i < Cubes().Count(); ++i) {
        listTypeCube.push_back(At(factoryTypeCube->listComponents, i)->Get<CardCube>());
        FillCard(listTypeCube.back(), i, keepsOrder);
    }
    // The loop puts each openable card in front of the earlier ones, so the tutorial card, handled
    // first, has to be brought forward again.
    const Ref<CardCube> first = At(listTypeCube, kTutorialCard);
    if (Owned(first->idCube) > 0 && !keepsOrder) first->Object()->MoveToFirst();
}

void FormCube::FillCard(const Ref<CardCube>& card, int index, bool keepsOrder) {
    const Json cube = Cubes()[index];
    card->idCard = index;
    card->idCube = Cubes().GetKeyByIndex(index);
    card->Object()->SetName(card->idCube);
    card->imageCube->LoadSprite(Format("{}{}", ConfigManager::iconPath_item, card->idCube));
    card->nameCube->SetText(cube["name"].ToString());
    card->info->SetText(cube["shortDesc"].ToString());
    SetCardTextColor(*card, kWhite.WithAlpha(0.5f));
    card->imageActive->SetActive(false);
    // A card object that is filled again would otherwise keep its former handler beside the new
    // one.
    card->button->onClick.Clear();
    card->button->onClick.Connect(this, [this, card] { ShowInfoCube(card); });
    ConfigManager::AttachUIAudio(card->Object());

    // An openable cube is shown even if the table marks it as locked.
    const bool canOpen = Owned(card->idCube) > 0 || CanPayInDestiny(cube);
    card->noteObj->SetActive(canOpen);
    card->SetActive(canOpen || !cube["isLocked"].ToBool());
    if (keepsOrder) return;
    // Openable cards end up in front in reverse table order, the rest behind in table order. With
    // cards 0 to 4, of which 1 and 3 can be opened, the result is 3, 1, 0, 2, 4.
    if (canOpen) {
        card->Object()->MoveToFirst();
    } else {
        card->Object()->MoveToLast();
    }
}

// Later rules override earlier ones: the remembered card, then an owned cube, then a waiting
// tutorial cube, then the hero cube for a player sent here from a planet or the arena.
void FormCube::ChooseFirstSelection() {
    if (indexCardSelected == kTutorialCard) indexCardSelected = kDailyCard;
    const bool isBackFromSpin = GUIManager2::formLast == FormCubeSpin::instance();
    const bool isTutorialWaiting = Owned(At(listTypeCube, kTutorialCard)->idCube) == 1;
    for (const Ref<CardCube>& card : listTypeCube) {
        // The last owned cube in table order wins: with cubes 1 and 3 owned, 3 is selected. After
        // a spin the selection stays on the cube just opened.
        if (!isBackFromSpin && Owned(card->idCube) > 0) indexCardSelected = card->idCard;
        if (isTutorialWaiting && card->idCard != kTutorialCard) card->SetActive(false);
    }
    if (isTutorialWaiting) indexCardSelected = kTutorialCard;
    if (isBackFormPlanet) TopBar::backFormSpec = FormPlanet::instance();
    if (isBackFormArena) TopBar::backFormSpec = FormArena::instance();
    if (isBackFormPlanet || isBackFormArena) indexCardSelected = kHeroCard;
}

void FormCube::ReplayCardTweens() const {
    for (const Ref<CardCube>& card : listTypeCube) {
        // The delay follows the place on screen, not the table, so the cards appear from first to
        // last; sibling index 3 waits 0.12 seconds.
        card->tweenAlpha->delay = card->tweenPosition->delay =
            kCardInterval * static_cast<float>(card->Object()->SiblingIndex());
        card->tweenAlpha->Restart();
        card->tweenPosition->Restart();
    }
}

void FormCube::OnFrame() {
    FormBase2::OnFrame();
    // Runs after the card was filled, so the countdown replaces its short description for as long
    // as no daily cube is owned.
    if (Owned("gacha_daily") == 0) ShowDailyCountdown();
    AdvanceOpenAll();
}

void FormCube::ShowDailyCountdown() {
    const DateTime now = FirebaseMP::GetServerTime();
    // Counts down to the next midnight of the server's time: at 22:30:15 the card shows 01:29:45.
    const TimeSpan left = now.AddDays(1).Date() - now;
    countdownDaily = Format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
    At(listTypeCube, kDailyCard)->info->SetText("Free in " + countdownDaily);
}

void FormCube::OnBackKey() {
    // One press closes one layer. The summary goes through its own close method because that also
    // ends the run.
    if (popupSummaryOpenAll->IsActiveSelf()) return ClosePopupSummaryOpenAll();
    if (popUpProbDetail->IsActiveSelf()) return OnClickCloseProbDetail();
    FormBase2::OnBackKey();
}
