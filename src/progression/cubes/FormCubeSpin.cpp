/*
 * Runs the carousel screen for a prize that was drawn before it opened. Activation resets the
 * label, flash and celebration and numbers the cards; a tap then raises the stop flag that the
 * cards share. BookPrize keeps the reward row that SpinCompleted shows, so it has to run first.
 * The prize index belongs to the list of one draw, which must stay in place until SpinCompleted
 * has read it.
 */
#include "progression/cubes/FormCubeSpin.h"

#include "data/AnalyticManager.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/animation/TweenAlpha.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "menus/TopBar.h"
#include "menus/popups/PopUpCongratulation.h"
#include "menus/settings/PopUpRateUs.h"
#include "menus/tutorial/TutorialManagerGUI.h"
#include "progression/cubes/CubeComponentSpin.h"
#include "progression/cubes/FormCube.h"

REGISTER_BEHAVIOUR(FormCubeSpin);

namespace {

void LetTopBarTakeTouches(bool takesTouches) {
    if (const Ref<TopBar> bar = TopBar::instance()) bar->cg_form()->blocksTouches = takesTouches;
}

// The type is tested first, so that only a hero's key is looked up among the characters. Any
// rarity other than Common counts as rare.
bool IsRareHero(const CubeComponentInfo& prize) {
    return prize.type == CubeComponentInfo::kHero &&
           ConfigManager::CONFIG_CHARACTERS[prize.key]["rare"].ToString() != "Common";
}

}  // namespace

void FormCubeSpin::Describe(Fields& fields) {
    FormBase2::Describe(fields);
    REQUIRED_FIELDS(txtTapToStop, twnAlpha_Flash, cubeComponentSpin, celebration);
    OPTIONAL_FIELDS(compensatedHero);
    ACTIONS(StopSpin);
}

void FormCubeSpin::OnActivate() {
    AnalyticManager::SetScreen(ScreenName::Cubes_Spin);
    txtTapToStop->SetText("点击停止");
    txtTapToStop->color = kWhite;
    twnAlpha_Flash->SetEnabled(false);
    twnAlpha_Flash->SetValue(0);
    celebration->SetActive(false);
    // The position in the list becomes the card's number, so the first entry is the one that
    // INDEX_CARD_REWARD means.
    for (int i = 0; i < Count(cubeComponentSpin); ++i) At(cubeComponentSpin, i)->idCard = i;
    LetTopBarTakeTouches(false);
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::StartRollingCube);
}

void FormCubeSpin::OnDeactivate() { LetTopBarTakeTouches(true); }

void FormCubeSpin::OnBackKey() { ConfigManager::ShowToast("不能返回"); }

void FormCubeSpin::StopSpin() const {
    // The exchange sets the flag and returns its old value, so a second tap neither restarts the
    // flash nor reports the tutorial step again.
    if (std::exchange(CubeComponentSpin::isStop, true)) return;
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::StopRollingCube);
    PlayAnimStopSpin();
    txtTapToStop->SetText("停止中...");
    txtTapToStop->SetAlpha(0.5f);
}

void FormCubeSpin::PlayAnimStopSpin() const { twnAlpha_Flash->Restart(); }

void FormCubeSpin::BookPrize() {
    reward = FormCube::instance()->SaveDataReward(indexReward);
    Log::Info("Đã nhận thưởng Cube");
}

void FormCubeSpin::Celebrate() const {
    txtTapToStop->SetAlpha(0);
    celebration->SetActive(true);
}

void FormCubeSpin::SpinCompleted() const {
    LetTopBarTakeTouches(true);
    ChangeForm(FormCube::instance());
    if (IsRareHero(At(FormCube::cubeComponentInfoList, indexReward)) && !compensatedHero)
        PopUpRateUs::instance()->Open();
    PopUpCongratulation::instance()->Show(Json::Array({reward}), false);
}
