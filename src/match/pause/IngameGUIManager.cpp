/*
 * Runs the overlay of a paused match. Showing it switches objects on and plays tweens. Hiding it
 * plays the tweens too, and separate handlers switch the objects off once they are done. A
 * question before quitting or skipping hides the panel first, and a refusal brings it back.
 * Leaving the match ends in Quit, which saves, clears the stage and loads the menus in the
 * background.
 */
#include "match/pause/IngameGUIManager.h"

#include "data/ConfigManager.h"
#include "data/Utils.h"
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiGroup.h"
#include "fighter/BaseCharacter.h"
#include "fighter/controls/AnalogControlV2Right.h"
#include "fighter/controls/CharController.h"
#include "match/GameManager.h"
#include "match/maps/EnvironmentManager.h"
#include "match/results/MatchReports.h"
#include "match/tutorial/DialogBox.h"
#include "match/tutorial/TutorialManager.h"
#include "menus/SceneLoadingBar.h"
#include "menus/popups/PopUpMisc.h"

REGISTER_BEHAVIOUR(IngameGUIManager);

namespace {

// Hides the fight while the menus load. The HUD just turns transparent and lets go of touches,
// whereas the stage, the scenery and both fighters are deactivated.
void ClearStage(const GameManager& match) {
    match.cgAllHud->alpha = 0;
    match.cgAllHud->blocksTouches = false;
    match.stageContainer->SetActive(false);
    EnvironmentManager::instance()->SetActive(false);
    match.char0->SetActive(false);
    match.char1->SetActive(false);
}

}  // namespace

Ref<IngameGUIManager> IngameGUIManager::instance() { return Utils::Instance<IngameGUIManager>(); }

void IngameGUIManager::Describe(Fields& fields) {
    REQUIRED_FIELDS(cgAll, twnUIShowPauseMenu, cg_pauseMenu, twnAlpha_pauseMenu, btnMainMenu, btnSkipTut, btnNextWatch,
                    sliderAnalogRightGap, popUpMisc, inputBlocker);
    ACTIONS(OnFinished_twnAlpha_pauseMenu, OnHideMenuComplete, OnClickResume, OnClickQuit, OnClickSkipTut,
            OnClickNextWatch, OnSliderAnalogRightGapChange, SetInputBlock, BlockInputFor);
    ACTIONS(OnClickDebugUnlockHeroes, OnClickDebugUnlockStarSystems, OnClickDebugUnlockHeroSlots,
            OnClickDebugSetHeroesMaxLevel, OnClickDebugAddHeroesExp, OnClickDebugAddResources, OnClickDebugResetAll,
            OnClickDebugWatch, OnClickDebugAddExp, OnClickDebugResetCD, OnClickDebugGodLike);
}

void IngameGUIManager::OnDeactivate() {
    // Before the configuration is loaded there is no save to write to, so the gap is dropped then.
    if (ConfigManager::LOADED_ALL) ConfigManager::DATA_GAMESAVE.Set("controlGap", sliderAnalogRightGap->Value());
}

void IngameGUIManager::ShowPauseMenu(bool isShown) {
    // Set before the tweens start, because OnHideMenuComplete reads it to learn what was asked for
    // last.
    isMenuShown = isShown;
    for (const Ref<Tween>& tween : twnUIShowPauseMenu) tween->Play(isShown);
    cgAll->blocksTouches = isShown;
    // Hiding ends here with the object still active, so that the tweens can play out.
    // OnHideMenuComplete switches it off.
    if (!isShown) return;
    SetActive(true);
    btnSkipTut->SetActive(TutorialManager::IsTutorialOn());
    ShowPanel(true);
}

void IngameGUIManager::ShowPanel(bool isShown) {
    // The panel must be active before its fade in. On the way out it stays active until
    // OnFinished_twnAlpha_pauseMenu, but gives up touches at once.
    if (isShown) cg_pauseMenu->SetActive(true);
    cg_pauseMenu->blocksTouches = isShown;
    twnAlpha_pauseMenu->Play(isShown);
}

void IngameGUIManager::OnFinished_twnAlpha_pauseMenu() {
    // The fade can end in either direction, so the alpha decides: a panel that has just faded in
    // stays active.
    if (cg_pauseMenu->alpha <= 0) cg_pauseMenu->SetActive(false);
}

void IngameGUIManager::OnHideMenuComplete() {
    // The menu may have been shown again while it was still hiding, and must then stay.
    if (!isMenuShown) SetActive(false);
}

void IngameGUIManager::OnClickResume() { GameManager::instance()->ShowPauseMenu(false); }

void IngameGUIManager::OnClickNextWatch() { GameManager::instance()->NextWatch(); }

void IngameGUIManager::OnSliderAnalogRightGapChange(float value) {
    // Applied to the controls as the slider moves. The value reaches the save in OnDeactivate.
    GameManager::instance()->charCtrl->actrlRightV2->SetButtonGap(value);
}

void IngameGUIManager::OnClickQuit() {
    ShowPanel(false);
    const auto onAnswer = WhileAlive([this](bool answer) { OnQuitConfirm(answer); });
    // Training asks a plain question about returning to the main menu. The other modes warn that
    // leaving counts as a loss.
    if (GameManager::SetUp().gameType == GameType::Training) {
        popUpMisc->ShowPopUp("主菜单", "你想要返回主菜单吗？", onAnswer);
    } else {
        popUpMisc->ShowPopUp("放弃", "如果你现在离开，这场比赛将被视为失败。 你还想退出吗?  ", onAnswer);
    }
}

void IngameGUIManager::OnQuitConfirm(bool answer) {
    // OnClickQuit hid the panel to ask, so a refusal has to show it again.
    if (!answer) return ShowPanel(true);
    const GameManager& match = *GameManager::instance();
    // An arena fight goes on behind the question, so it may have been booked by now.
    if (GameManager::SetUp().gameType == GameType::Arena && match.gameWinner < 0) match.ReportArenaResult(-1);
    Quit();
}

void IngameGUIManager::OnClickSkipTut() {
    ShowPanel(false);
    popUpMisc->ShowPopUp("跳过教程", "你确定要跳过吗?", WhileAlive([this](bool answer) { OnAnswerSkipTut(answer); }));
}

void IngameGUIManager::OnAnswerSkipTut(bool answer) {
    if (!answer) return ShowPanel(true);
    // Finishes whichever tutorial is running now, then takes down what it may have left on screen.
    TutorialManager::FinishTutorial(GameManager::instance()->tutMan->currentTutId);
    GameManager::instance()->dialogBox->HideDialog();
    // The round has begun already: its call to fight would stand still under the pause until the player resumes.
    GameManager::instance()->ClearCallToFight();
    // With the tutorial over, the main menu button takes the place of the skip button.
    btnSkipTut->SetActive(false);
    btnMainMenu->SetActive(true);
}

void IngameGUIManager::SetInputBlock(bool blocked) {
    isInputBlocked = blocked;
    inputBlocker->SetActive(blocked);
}

void IngameGUIManager::BlockInputFor(float blockTime) {
    // The timer below runs in game time. At a scale of 0 it would not run out, and the blocker
    // would stay up.
    if (Time::Scale() <= 0) return;
    SetInputBlock(true);
    // The overlay may be switched off meanwhile, which would end a routine of its own.
    GameManager::instance()->After(blockTime, WhileAlive([this] { SetInputBlock(false); }));
}

void IngameGUIManager::Quit() {
    // The first call sets the flag and goes on; a second one, as from a double tap, returns before
    // it can save, load or report again.
    if (std::exchange(isQuitting, true)) return;
    const GameManager& match = *GameManager::instance();
    cgAll->interactable = false;
    // Deactivated before SaveGame, so that the button gap stored by OnDeactivate goes into the
    // same save.
    SetActive(false);
    ConfigManager::SaveGame();
    ClearStage(match);
    SceneLoadingBar::Show(true);
    Scenes::LoadInBackground("MainGUI");
    // The pause may have stopped time, and the scale would carry over into the menus.
    Time::SetScale(1);
    // Leaving reports the versus run as quit while the bout is undecided. If the enemy has won it,
    // ReportMatchEnd covers the run.
    const bool isMidRun =
        GameManager::SetUp().gameType == GameType::Versus && GameManager::SetUp().versusGameIndex >= 1;
    if (isMidRun && match.gameWinner < 0) ReportVersusRun(match, true);
}
