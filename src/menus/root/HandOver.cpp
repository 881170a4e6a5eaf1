/*
 * Starts a match from the menus. `StartGame` gathers the players' choices and the tutorial's state
 * into one `MatchSetUp`, leaves it in `GameManager::handedOver`, and only then loads the match
 * scene in the background. The load is held until `OnShowEmblemComplete` lets it go.
 */
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "match/GameManager.h"
#include "menus/GUIManager2.h"
#include "menus/SceneLoadingBar.h"
#include "menus/tutorial/TutorialManagerGUI.h"

namespace {

/// The match finishes the step of the menu tutorial that sent the player there.
void HandOverTutorial(MatchSetUp& setUp) {
    const Ref<TutorialManagerGUI> tutorial = TutorialManagerGUI::instance();
    GameManager::isTutorial = false;
    setUp.onGoingTutActionGUI = tutorial->listeningTutAction;
    setUp.onGoingTutIdGUI = tutorial->currentTutId;
}

}  // namespace

void GUIManager2::ResetGameManagerVars() { GameManager::aiPowerRating = -1; }

void GUIManager2::StartGame(GameType gameType, const std::string& mapId, bool isTagTeam, const Team& team0stats,
                            const Team& team1stats, MatchSetUp described) {
    // `LoadGame` sets `async`, so a second start during the load stops here and cannot replace the
    // set-up handed over.
    if (async) return Log::Warning("START GAME CALLED WHILE LOADING");
    ConfigManager::gameTypeJustPlay = gameType;
    // The caller's description is the base, for instance with the `currentIntroMapIndex` of a
    // training fight. Whatever is assigned below wins over it.
    MatchSetUp setUp = std::move(described);
    setUp.gameType = gameType;
    setUp.versusGameIndex = 1;
    setUp.versusHeroIds = GameManager::InitVersusHeroIds();
    setUp.mapId = mapId;
    setUp.HandOverTeams(isTagTeam, team0stats, team1stats);
    HandOverTutorial(setUp);
    setUp.lastGameLoserId.clear();
    setUp.lastGameLoserTeam = -1;
    GameManager::handedOver = std::move(setUp);
    LoadGame("Main Ingame");
}

void GUIManager2::LoadGame(const std::string& sceneName) {
    async = Scenes::LoadInBackground(sceneName);
    async->Hold(true);
    SceneLoadingBar::Show(true);
}

// Needs a load begun by `LoadGame`, since `async` is not checked here.
void GUIManager2::OnShowEmblemComplete() const { async->Hold(false); }
