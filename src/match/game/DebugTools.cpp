/*
 * Lets a debug user change a match while it runs. Keys and buttons act at once on health, time,
 * the HUD or the computer's level. A hero pick only alters the stats and raises a flag, and
 * DebugChange then recalculates both sides, rebuilds the match and puts the controllers back as
 * they were.
 */
#include "data/ConfigManager.h"
#include "data/HeroStats.h"
#include "engine/Engine.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"
#include "match/debug/IngameDebugManager.h"
#include "match/maps/EnvironmentManager.h"
#include "match/results/ScoreBoard.h"
#include "menus/SceneLoadingBar.h"
#include "skills/ai/AIController.h"
#include "skills/ai/AIDebugger.h"

namespace {

constexpr float kDebugTimeScale = 0.1f;
constexpr float kFastRegenPerSecond = 0.5f;
constexpr float kRebuildDelay = 0.1f, kScoreBoardResetDelay = 0.01f;
// The last entry is the number of states, by which OnEnvClicked wraps round: 2 is followed by 0.
// Frozen surroundings are shown but not enabled.
enum EnvState { kEnvHidden, kEnvFrozen, kEnvRunning, kEnvStates };

void Flip(const Ref<SceneObject>& object) { object->SetActive(!object->IsActiveSelf()); }

GameManager::Team BothSides(const GameManager& match) {
    GameManager::Team all = match.Side(0);
    std::ranges::copy(match.Side(1), std::back_inserter(all));
    return all;
}

}  // namespace

bool GameManager::IsDebugUser() { return ConfigManager::isOnEditor || ConfigManager::isLoggedInDebug; }

void GameManager::ShowDebugControls() {
    // A debug login is not enough outside the editor: the build must be a test build as well.
    const bool isShown =
        ConfigManager::isOnEditor || (ConfigManager::isLoggedInDebug && SceneLoadingBar::IsTestBuild());
    for (const Ref<SceneObject>& control : {btnDebugMenu, btnAuto, btnAuto2, fpsDisplay}) control->SetActive(isShown);
    testManager->SetActive(!isShown);
}

// Answers whether the key is one of its own, even when there was no fighter for it to act on.
bool GameManager::ProcessDebugKey(Key key) {
    if (key == Key::F2) DebugSlowMo();
    if (key == Key::F3 && char1) char1->SetHealth(0);
    if (key == Key::F4 && char0) char0->SetHealth(0);
    return key == Key::F2 || key == Key::F3 || key == Key::F4;
}

void GameManager::OnDebugToggle() { Flip(debugContainer); }

void GameManager::OnDebugClicked() {
    isDebug = !isDebug;
    btnDebugText->SetText(isDebug ? "DEBUG: ON" : "DEBUG: OFF");
    btnDebugText->color = isDebug ? kGreen : kGrey;
    aiDebugger->SetActive(isDebug);
}

void GameManager::OnEnvClicked() {
    EnvStatus = (EnvStatus + 1) % kEnvStates;
    txtBtnEnv->SetText(Format("ENV {}", EnvStatus));
    EnvironmentManager::instance()->SetActive(EnvStatus != kEnvHidden);
    EnvironmentManager::instance()->SetEnabled(EnvStatus == kEnvRunning);
}

void GameManager::DebugToggleCharacters() {
    Flip(char0->Object());
    ToggleEnemy();
}

void GameManager::ToggleEnemy() { Flip(char1->Object()); }

void GameManager::ShowHUD(bool isShown) { cgAllHud->alpha = isShown ? 1 : 0; }

// Any alpha other than 1 counts as hidden, so a half-faded HUD comes back in full.
void GameManager::ToggleHUD() { ShowHUD(cgAllHud->alpha != 1); }

void GameManager::ToggleBlueScreen() {
    Flip(objBlueScreen);
    // Read after the flip, so the surroundings and the mark go as the blue screen comes.
    EnvironmentManager::instance()->SetActive(!objBlueScreen->IsActiveSelf());
    playerMark->SetActive(!objBlueScreen->IsActiveSelf());
}

void GameManager::DebugSlowMo() {
    // The flag is set with the slow pace and cleared with the normal one, so a second press undoes
    // both.
    isSloMoRecoverPrevented = Time::Scale() != kDebugTimeScale;
    Time::SetScale(isSloMoRecoverPrevented ? kDebugTimeScale : 1);
}

void GameManager::OnDebugSelectMap(int index) {
    if (const std::string& picked = At(ConfigManager::fullMapIds, index); picked != setUp.mapId) LoadMap(picked);
}

void GameManager::OnDebugSelectAI(int index) {
    if (!CanUsePickers()) return;
    debugSelectedAILevel = index;
    if (index == aiCtrl->aiLevel) return;
    aiCtrl->ApplyDifLevel(index, true);
    aiCtrl2->ApplyDifLevel(index, true);
}

void GameManager::OnDebugSelectHero(int index) { PickHero(*setUp.char0stats, At(debugManager->playerHeroIds, index)); }

void GameManager::OnDebugSelectEnemy(int index) { PickHero(*setUp.char1stats, At(debugManager->enemyHeroIds, index)); }

// The stats are changed in place, but the fighters on the stage stay as they are until DebugChange
// rebuilds the match.
void GameManager::PickHero(HeroStats& stats, const std::string& heroId) {
    if (!CanUsePickers() || stats.heroId == heroId) return;
    stats.heroId = heroId;
    isQueuedForDebugChange = true;
}

void GameManager::OnDebugUnlockAll() { ConfigManager::UnlockAll(); }

void GameManager::OnClickDebugToggleCanDie(bool isOn) {
    isDebugCanDie = isOn;
    RefreshCanDie(true);
}

void GameManager::OnClickDebugToggleRegen(bool isOn) {
    isFastRegen = isOn;
    RefreshFastRegen();
    // Runs last, so that the setting of the death switch stands over the `canDie` that
    // RefreshFastRegen clears.
    RefreshCanDie(true);
}

// Without `ignoreTraining` this acts in training alone; the two switches pass true and so act in
// any mode.
void GameManager::RefreshCanDie(bool ignoreTraining) {
    if (!IsDebugUser() || !(ignoreTraining || isTraining)) return;
    for (const Ref<BaseCharacter>& fighter : BothSides(*this)) fighter->canDie = isDebugCanDie;
}

void GameManager::RefreshFastRegen() {
    if (!CanUsePickers()) return;
    for (const Ref<BaseCharacter>& fighter : BothSides(*this)) {
        fighter->genHPPerSec = isFastRegen ? kFastRegenPerSecond : 0;
        if (isFastRegen) fighter->canDie = false;
    }
}

Routine GameManager::DebugChange() {
    // Noted before both are switched off, since the end of the routine needs the earlier states.
    // They stay off during the wait and the rebuild.
    const bool wasEnemyOn = aiCtrl->IsEnabled(), wasAutoPlayOn = aiCtrl2->IsEnabled();
    aiCtrl->SetEnabled(false);
    aiCtrl2->SetEnabled(false);
    // Both ids are set before either side is calculated, so that each reckons with the new
    // opponent.
    setUp.char0stats->enemyHeroId = setUp.char1stats->heroId;
    setUp.char1stats->enemyHeroId = setUp.char0stats->heroId;
    setUp.char0stats->CalcStats();
    setUp.char1stats->CalcStats();
    // Cleared before the wait, so that a pick made during it raises the flag again and is not
    // lost.
    isQueuedForDebugChange = false;

    co_await Wait::Seconds(kRebuildDelay);
    // The map goes only now, because the fighters stand on it all through the resume countdown.
    UnloadMap();
    NewGame();
    StartGame();
    // Comes after the start, so that a chosen level replaces the one the new game gave; 0 leaves
    // that one alone.
    if (const int level = debugManager->ddAI->Value(); level > 0) {
        aiCtrl->ApplyDifLevel(level, true);
        aiCtrl2->ApplyDifLevel(level, true);
    }
    aiCtrl->SetEnabled(wasEnemyOn);
    aiCtrl2->SetEnabled(wasAutoPlayOn);
}

Routine GameManager::TestSB(float delay) {
    scoreBoard->SetActive(false);
    // Even a delay of 0 leaves the board off for 0.01 seconds, so that Show starts from a hidden
    // board.
    co_await Wait::Seconds(delay + kScoreBoardResetDelay);
    scoreBoard->Show(gameWinner == 0, score, maxCombo, Json());
}
