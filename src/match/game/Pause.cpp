/*
 * Stops and restarts the match through the time scale and applies the display settings of the
 * pause menu. The pause button goes through ShowPauseMenu to Pause, and a resume goes through
 * ResumeGame, which either restarts time at once or plays a progress tween first. isPaused changes
 * together with the time scale, and other code reads it to leave a stopped match alone.
 */
#include "data/AndroidBridge.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/animation/TweenAlpha.h"
#include "engine/particles/Particles.h"
#include "host/Host.h"
#include "match/GameManager.h"
#include "match/maps/EnvironmentManager.h"
#include "match/pause/IngameGUIManager.h"
#include "match/results/PopUpReviveAP.h"
#include "match/results/ScoreBoard.h"

namespace {

constexpr int kLockedFrameRate = 35, kFrameRate = 50;

/// A map need not have every kind of scenery.
template <class Scenery>
void ShowScenery(const Ref<Scenery>& scenery, bool isShown) {
    if (scenery) scenery->SetActive(isShown);
}

}  // namespace

void GameManager::OnPauseClicked() {
    AndroidBridge::ShowAd();
    if (isGameStarted) ShowPauseMenu(!isPaused);
}

void GameManager::ShowPauseMenu(bool isShown) {
    // The revive offer counts real time, so it would run out behind the menu.
    const bool isEnding = currentGameEndDelay.IsRunning() || scoreBoard->IsActiveSelf() || popUpRevive->IsActiveSelf();
    // Only opening is refused while a round is ending; closing goes through at any time, which
    // StartGame relies on.
    if (isShown && isEnding) return;
    Pause(isShown);
    IngameGUIManager::instance()->ShowPauseMenu(isShown);
}

void GameManager::Pause(bool paused) {
    // Arena time is not stopped. There a pause request falls through to ResumeGame, which sets the
    // scale to 1 and clears isPaused while the menu still opens over the running fight.
    if (paused && setUp.gameType != GameType::Arena) {
        Time::SetScale(0);
        isPaused = true;
        return;
    }
    ResumeGame();
    // A queued debug change waits for a real resume, so an Arena pause request does not set it
    // off.
    if (!paused && isQueuedForDebugChange) Run(DebugChange());
}

void GameManager::ResumeGame() {
    // Before the fight, for debug users and in Arena there is nothing to wait for. Otherwise the
    // tween plays while the time scale and isPaused stay as they are, until ActualResumeGame runs.
    if (!isGameStarted || IsDebugUser() || setUp.gameType == GameType::Arena) return ActualResumeGame();
    twnProgResumeGame->Object()->Parent()->SetActive(true);
    twnProgResumeGame->Restart();
}

void GameManager::ActualResumeGame() {
    twnProgResumeGame->Object()->Parent()->SetActive(false);
    Time::SetScale(1);
    isPaused = false;
}

void GameManager::StartResuming() {
    twnAlpha_resume->SetActive(true);
    twnAlpha_resume->SetValue(1);
    twnWU_resume->Restart();
}

void GameManager::OnFinishResume() {
    // Replays the fade of the overlay, which OnFinishHideResume then switches off.
    twnAlpha_resume->Restart();
    Pause(false);
}

void GameManager::OnFinishHideResume() { twnAlpha_resume->SetActive(false); }

void GameManager::OnChange_SettingBackground(bool val) {
    ShowScenery(EnvironmentManager::instance()->backgroundContainer, val);
}

void GameManager::OnChange_SettingForeground(bool val) {
    ShowScenery(EnvironmentManager::instance()->foregroundContainer, val);
}

void GameManager::OnChange_SettingGrass(bool val) {
    ConfigManager::SETTING_Grass = val;
    ShowScenery(EnvironmentManager::instance()->grassContainer, val);
}

void GameManager::OnChange_SettingLeaf(bool val) {
    ConfigManager::SETTING_Leaf = val;
    ShowScenery(EnvironmentManager::instance()->effectLeaf, val);
}

void GameManager::OnChange_SettingDistortion(bool val) { ConfigManager::SETTING_Distortion = val; }

void GameManager::OnChange_SettingLightshaft(bool val) {
    ConfigManager::SETTING_Lightshaft = val;
    // The static shafts stand in for the effect, so they show when the setting is off.
    for (const auto& shaft : EnvironmentManager::instance()->staticLightShafts) shaft->SetActive(!val);
}

void GameManager::OnChange_SettingLockfps(bool val) {
    ConfigManager::SETTING_Lockfps = val;
    // The frame rate of the editor is left alone.
    if (!ConfigManager::isOnEditor) Host::Current().SetFrameRate(val ? kLockedFrameRate : kFrameRate);
}
