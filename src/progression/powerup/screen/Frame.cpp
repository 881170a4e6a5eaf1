/*
 * Drives the hero upgrade screen: activation, its three tabs, the detail and skill panels, and the
 * fit to the screen's shape. OnActivate reloads the data of idHeroActive and then reopens the tab
 * in tabOpen, so other code can call it as a full refresh, as UpgradeExp does. The tab methods go
 * through SelectTab, which swaps the tab graphics and closes the item table. The detail and skill
 * panels exclude each other through EnableHeroDetail and EnableSkill, which work as toggles.
 */
#include "progression/powerup/FormUpdate.h"

#include "data/AnalyticManager.h"
#include "data/ConfigManager.h"
#include "data/helpers/SceneHelpers.h"
#include "engine/Engine.h"
#include "engine/animation/TweenAlpha.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "match/effects/Hero2DAnim.h"
#include "menus/FactoryObject.h"
#include "menus/TopBar.h"
#include "menus/cards/CardCube.h"
#include "menus/lists/ListItemIcon.h"
#include "menus/popups/PopUpWarning.h"
#include "menus/tutorial/TutorialManagerGUI.h"
#include "progression/powerup/EmblemBase.h"
#include "progression/powerup/IndexUpdate.h"
#include "progression/powerup/PopUpUpgradeIndex.h"

REGISTER_BEHAVIOUR(FormUpdate);

namespace {

constexpr float kEmblemInterval = 0.05f;
// Aspect 1.333 maps to rate 0 and about 1.777 to rate 1; the wide layout starts just under 1.6.
constexpr float kNarrowAspect = 1.333f, kAspectRange = 0.444f, kWideRate = 0.6f;

void ReplayTweens(const Ref<SceneObject>& object, float delay = 0) {
    for (const Ref<Tween>& tween : object->GetAll<Tween>()) {
        // Overwrites the tween's own delay, so a call without one starts at once.
        tween->delay = delay;
        tween->Restart();
    }
}

void Fade(const Ref<TweenAlpha>& tween, bool isIn) {
    tween->from = isIn ? 0 : 1;
    tween->to = isIn ? 1 : 0;
    tween->SetActive(true);
    tween->Restart();
}

}  // namespace

void FormUpdate::Describe(Fields& fields) {
    FormBase2::Describe(fields);
    REQUIRED_FIELDS(h2a, iconHeroClass, textHeroClass, textPower, tableHeroDetail, activeHeroDetail);
    REQUIRED_FIELDS(upgradeHide, upgradeActive, emblemHide, emblemActive, rankHide, rankActive, emblemHideContainer);
    REQUIRED_FIELDS(tableSkill, buttonSkills_L, buttonSkills_R, skillList, indexUpdate, popUpUpgradeIndex);
    REQUIRED_FIELDS(heroAndEmblemFull, IndexHeroObj, heroRankObj1, heroRankObj2, textNameTableItemExp, emblemUsingObj,
                    listItemExpObj);
    REQUIRED_FIELDS(nameHero, healthHero, manaHero, defenseHero, resistanceHero, speedHero, meleeAttackHero,
                    rangeAttackHero, critRateHero, critDamageHero, manaRegen);
    REQUIRED_FIELDS(expHeroImage, expHeroImageFull, expHeroText, rankUpIcon, starHero, expCurrentCore, expNextCore,
                    expFullCore, textExp, textCostUpgrade);
    REQUIRED_FIELDS(levelHeroRankObj, expHeroRankObj, itemSelectHeroRankObj, starMaxObj, starNotMaxObj, listStarCurrent,
                    listStarNext, StarActive, StarNull);
    REQUIRED_FIELDS(buttonRankUpActive, buttonRankUpHide, BGRankUp, itemSelect, inputFieldAmountItem, buttonUpgrade);
    REQUIRED_FIELDS(tableItemExp, BGTableItemExp, nullItemExp, myItemExp, classItemExp, classItemExpTitle);
    REQUIRED_FIELDS(factoryEmblem, scrollEmblems, emblemUsingBaseObj, infoEmblemUsingObj, iconItemUsing,
                    iconEmblemFull);
    REQUIRED_FIELDS(textLevelItemUsing, nameEmblemUsing, descEmblemUsing, textPercentItemUsing, textBaseItemUsing);
    ACTIONS(TurnOnUpgrade, TurnOnEmblem, TurnOnRank, EnableHeroDetail, EnableSkill, EndTweenAlpha,
            OpenPopUpUpgradeIndex, ClickToUnlock);
    ACTIONS(OpenTableItemExp, CloseTableItemExp, UpgradeExp, ButtonAddAmountItem, ButtonSubAmountItem, InputFieldEdit,
            BeginDragFormUpgrade, EndDragFormUpgrade, OpenPopUpRankUp);
}

// The order matters: the emblem cards are built before the saved one is restored, and LoadExp sets
// the level and fill before a tab draws them. The emblem container is set before the tabs, because
// TurnOnEmblem and SelectTab test it.
void FormUpdate::OnActivate() {
    isDragButtonAdd = isDragButtonSub = false;
    LoadDataUpgrade();
    LoadTableSkill();
    const int classIndex = ConfigManager::GetHeroClassIndex(idHeroActive);
    iconHeroClass->LoadSprite("Prefabs/GUI2/HeroClass/" + ToText(classIndex));
    textHeroClass->SetText(At(ConfigManager::heroClassTitles, classIndex));
    LoadExp();
    h2a->Show(idHeroActive, false);
    UpdateEmblem();
    RestoreEmblem();
    LoadTableItemExp();
    emblemHideContainer->SetActive(ConfigManager::GetTotalUnlockedEmblems() > 0);
    if (tabOpen == kUpgradeTab) {
        TurnOnUpgrade();
    } else if (tabOpen == kEmblemTab) {
        TurnOnEmblem();
    } else {
        TurnOnRank();
    }
    // Closes a detail panel left open. When TurnOnRank has just opened it for a hero ready to rank
    // up, EnableHeroDetail refuses and the panel stays.
    if (tableHeroDetail->IsActiveSelf()) EnableHeroDetail();
    // EnableSkill toggles, so the check is needed: calling it with the panel closed would open it.
    if (isTableSkill) EnableSkill(false);
    FitScreenShape();
    ConfigManager::MarkScreenEverOpened(ScreenIds::Upgrade);
}

void FormUpdate::SelectTab(int tab) {
    tabOpen = tab;
    upgradeActive->SetActive(tab == kUpgradeTab);
    upgradeHide->SetActive(tab != kUpgradeTab);
    emblemActive->SetActive(tab == kEmblemTab);
    emblemHide->SetActive(tab != kEmblemTab);
    rankActive->SetActive(tab == kRankTab);
    // The inactive rank tab is offered only once an emblem is unlocked, as the container's state
    // tells.
    rankHide->SetActive(tab != kRankTab && emblemHideContainer->IsActiveSelf());
    // This also releases the top bar lock, so a tab that wants the table open has to open it after
    // SelectTab.
    CloseTableItemExp();
}

void FormUpdate::ClearForTab() {
    if (isTableSkill) EnableSkill(false);
    if (popUpUpgradeIndex->isOpened) popUpUpgradeIndex->Close();
}

void FormUpdate::TurnOnUpgrade() {
    AnalyticManager::SetScreen(ScreenName::Heroes_Upgrade);
    SelectTab(kUpgradeTab);
    for (const Ref<IndexUpdate>& row : indexUpdate) {
        row->Enable();
        ReplayTweens(row->Object()->Child(0));
    }
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::OpenScreenUpgrade);
    TutorialManagerGUI::instance()->HandleEvent(TutEventConGUI::Open_UpgradeScreen);
}

void FormUpdate::TurnOnEmblem() {
    AnalyticManager::SetScreen(ScreenName::Heroes_Emblem);
    // Returns before SelectTab, so the tab graphics and tabOpen stay as they were.
    if (!emblemHideContainer->IsActiveSelf())
        return PopUpWarning::instance()->Show("没有标志", "你还没有解锁任何徽章。 击败一个行星领主获得一个。  ");
    SelectTab(kEmblemTab);
    ClearForTab();
    scrollEmblems->ScrollToTop();
    // Cards start one after another, 0.05 seconds apart: the card with idEmblem 3 waits 0.15
    // seconds.
    for (const Ref<EmblemBase>& card : emblemList)
        ReplayTweens(card->effectObj, kEmblemInterval * static_cast<float>(card->idEmblem));
    ReplayTweens(emblemUsingBaseObj);
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::OpenScreenEmblem);
    TutorialManagerGUI::instance()->HandleEvent(TutEventConGUI::Open_EmblemScreen);
    ConfigManager::MarkScreenEverOpened(ScreenIds::Emblem);
}

void FormUpdate::TurnOnRank() {
    SelectTab(kRankTab);
    ClearForTab();
    // Picks the first owned item and, through ShowRankState, sets buttonRankUpActive, which
    // isReady reads below.
    SelectItemExp(-1);
    for (const Ref<SceneObject>& part : {expHeroRankObj, levelHeroRankObj, itemSelectHeroRankObj, buttonRankUpHide,
                                         buttonRankUpActive, buttonUpgrade->Object()})
        ReplayTweens(part);
    const bool isReady = buttonRankUpActive->IsActiveSelf();
    // Corrects ShowRankState for the highest level, where the bar is full but no rank-up is due.
    BGRankUp->SetActive(isReady);
    if (!isReady) {
        // Has to come after SelectTab and ClearForTab, as both can release the lock that the table
        // takes.
        OpenTableItemExp();
    } else if (!tableHeroDetail->IsActiveSelf()) {
        SetDetailShown(true);
    }
    listItemExpObj->Get<ScrollView>()->ScrollToTop();
}

void FormUpdate::SetDetailShown(bool isShown) const {
    activeHeroDetail->SetActive(isShown);
    Fade(tableHeroDetail, isShown);
    // Fade switches the object on, so hiding must come after it or the panel would stay active.
    tableHeroDetail->SetActive(isShown);
}

void FormUpdate::EnableHeroDetail() {
    // While a rank-up is ready on the rank tab, the detail panel can't be toggled.
    if (buttonRankUpActive->IsActiveSelf() && rankActive->IsActiveSelf()) return;
    SetDetailShown(!tableHeroDetail->IsActiveSelf());
    // Passes false because true would make EnableSkill close the detail panel that was just
    // opened.
    if (isTableSkill) EnableSkill(false);
}

void FormUpdate::EnableSkill(bool offTableHeroDetail) {
    // Closes the details before isTableSkill flips; at that point a closed skill table keeps
    // EnableHeroDetail from calling back here.
    if (offTableHeroDetail && tableHeroDetail->IsActiveSelf()) EnableHeroDetail();
    isTableSkill = !isTableSkill;
    tableSkill->Get<UiGroup>()->blocksTouches = isTableSkill;
    Fade(tableSkill, isTableSkill);
    Fade(buttonSkills_L, !isTableSkill);
    Fade(buttonSkills_R, isTableSkill);
    // The two buttons share a place, and only the visible one may take the tap.
    buttonSkills_R->Get<UiGroup>()->blocksTouches = isTableSkill;
    if (isTableSkill) TutorialManagerGUI::OnFinishAction(TutorialActionGUI::OpenSkills);
}

void FormUpdate::EndTweenAlpha(Ref<UiGroup> canvasGroup) const {
    // Acts at the two ends of a fade alone: the table is switched off at alpha 0 and kept on at 1,
    // and values between are ignored.
    if (canvasGroup->alpha == 0 || canvasGroup->alpha == 1) tableSkill->SetActive(canvasGroup->alpha == 1);
}

void FormUpdate::FitScreenShape() {
    // A 16:9 screen gives about 1 and a 4:3 screen about 0. The rate isn't clamped, so wider
    // screens pass 1 and keep stretching, except where Clamp01 is applied.
    const float rate = rateScreen = (static_cast<float>(kScreenWidth) / kScreenHeight - kNarrowAspect) / kAspectRange;
    const bool isWide = rate > kWideRate;
    heroAndEmblemFull->SetLocalScale(Vec3(Vec2(0.75f + 0.25f * rate), 1));
    IndexHeroObj->SetLocalScale(Vec3(Vec2(Clamp01(0.8f + 0.2f * rate)), 1));
    for (const Ref<SceneObject>& half : {heroRankObj1, heroRankObj2}) SetLocalX(half, 112 * rate - 112);
    expHeroRankObj->SetLocalScale({0.9f + 0.1f * Clamp01(rate), 1, 1});
    // Runs from 636 at rate 0 to 878 at rate 1; the sections below go from 600 to 815 in the same
    // way.
    listItemExpObj->SetWidth(636 + 242 * rate);
    textNameTableItemExp->SetX(-100 * rate - 400);
    for (const Ref<SceneObject>& section : classItemExp) section->Get<UiRect>()->SetWidth(600 + 215 * rate);
    emblemUsingObj->SetActive(isWide);
    SetLocalX(factoryEmblem->Object(), isWide ? 370 : 300);
    for (int i = 0; i < Count(skillList); ++i) {
        const Ref<SceneObject> card = At(skillList, i)->Object();
        // Wide screens place the cards at 450, 286 and 122; narrow ones pack them closer, at 450,
        // 305 and 160.
        card->SetLocalPosition({card->LocalPosition().x, static_cast<float>(450 - (isWide ? 164 : 145) * i), 0});
    }
}
