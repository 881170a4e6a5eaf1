#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "match/GameManager.h"
#include "menus/GUIManager2.h"
#include "menus/SceneLoadingBar.h"
#include "menus/tutorial/TutorialManagerGUI.h"

namespace {

/// Leaves a setting of the enemy to the match.
constexpr int kUnset = -1;

void ResetEnemySetUp() {
    GameManager::aiPowerRating = GameManager::aiLevel = kUnset;
    GameManager::aiPowerMult = 1;
    GameManager::aiUpgradeLevel = GameManager::aiExpLevel = GameManager::aiLevelAdd = 0;
    GameManager::isGalaxyAwaken = GameManager::isGalaxySonicBlastUnlocked = false;
    GameManager::canKnockdown = GameManager::canUseHeavy = GameManager::canUseShield = kUnset;
    GameManager::canDefMultiKnockdown = GameManager::canUseMultiKnockdown = kUnset;
    GameManager::canUseSkill1 = GameManager::canUseSkill2 = GameManager::canUseSkill3 = kUnset;
}

void HandOverTeams(bool isTagTeam, const GUIManager2::Team& team0, const GUIManager2::Team& team1) {
    GameManager::char0stats = team0.empty() ? nullptr : team0.front();
    GameManager::char1stats = team1.empty() ? nullptr : team1.front();
    GameManager::isTagTeam = isTagTeam;
    if (!isTagTeam) return;
    GameManager::tagTeam0HeroStats = team0;
    GameManager::tagTeam1HeroStats = team1;
}

/// The match finishes the step of the menu tutorial that sent the player there.
void HandOverTutorial() {
    const Ref<TutorialManagerGUI> tutorial = TutorialManagerGUI::instance();
    GameManager::isTutorial = false;
    GameManager::onGoingTutActionGUI = tutorial->listeningTutAction;
    GameManager::onGoingTutIdGUI = tutorial->currentTutId;
}

}  // namespace

void GUIManager2::ResetGameManagerVars() {
    GameManager::char0Handicap = GameManager::char1Handicap = 1;
    GameManager::currentIntroMapIndex = GameManager::teamHeroIndex = kUnset;
    GameManager::isPlanetBoss = GameManager::isSystemBoss = GameManager::isScannedNode = false;
    GameManager::mapId.clear();
    GameManager::fixedRewards.reset();
    ResetEnemySetUp();
}

void GUIManager2::StartGame(GameType gameType, const std::string& mapId, bool isTagTeam, const Team& team0stats,
                            const Team& team1stats) {
    if (async) return Log::Warning("START GAME CALLED WHILE LOADING");
    ConfigManager::gameTypeJustPlay = gameType;
    GameManager::gameType = gameType;
    GameManager::versusGameIndex = 1;
    GameManager::InitVersusHeroIds();
    GameManager::mapId = mapId;
    HandOverTeams(isTagTeam, team0stats, team1stats);
    HandOverTutorial();
    GameManager::lastGameLoserId.clear();
    GameManager::lastGameLoserTeam = kUnset;
    LoadGame("Main Ingame");
}

void GUIManager2::LoadGame(const std::string& sceneName) {
    async = Scenes::LoadInBackground(sceneName);
    async->Hold(true);
    SceneLoadingBar::Show(true);
}

void GUIManager2::OnShowEmblemComplete() const { async->Hold(false); }
