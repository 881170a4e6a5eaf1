/*
 * Takes the match from its score board to a way out or the next bout. Closing the board may run
 * the advert gate first, then quits or starts a new game after a short wait. Continuing a versus
 * run instead draws a map and an opponent, and carries the player's share of health over.
 */
#include "arena/FirebaseMP.h"
#include "data/ConfigManager.h"
#include "data/HeroStats.h"
#include "engine/Engine.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"
#include "match/pause/IngameGUIManager.h"
#include "match/results/ScoreBoard.h"
#include "store/AdmobManager.h"
#include "store/crossads/CrossAdsManager.h"

namespace {

/// These join a versus run's pool only once it has lasted a while.
constexpr std::array kEpicHeroIds{"GokuMaster", "GokuMasterDark"};
constexpr float kCloseDelay = 0.01f, kNextBoutDelay = 0.05f;

}  // namespace

// Adverts wait until the tutorial is done or skipped, and an arena under test shows none.
bool GameManager::admobEnabled() {
    const Json& save = ConfigManager::DATA_GAMESAVE;
    if (!save["doneTutorialGUI"].ToBool() && !save["skippedTutorialGUI"].ToBool()) return false;
    return SetUp().gameType != GameType::Arena || !FirebaseMP::testEnabled;
}

void GameManager::CloseScoreBoard(bool quit) {
    closeScoreBoardQuit = quit;
    Log::Info(Format("CLOSE SCOREBOARD > isOnTutorialStage:{} admobEnabled:{}", isOnTutorialStage, admobEnabled()));
    if (!isOnTutorialStage && admobEnabled()) RunAdvertGate();
    Run(ActualCloseScoreBoard());
}

void GameManager::RunAdvertGate() {
    const char turn = ConfigManager::GetCurrentPopUpSaleIndex();
    const bool isFirstBossWin = setUp.gameType == GameType::Galaxy && setUp.isPlanetBoss && isFirstTimeWinThisNode;
    if (turn == 'i' && !watchedVideoReward) AdmobManager::instance()->ShowInterstitial();
    // The pop-up gives way to the first win over a planet boss.
    if (turn == 'p' && !isFirstBossWin) showSalePopUp = true;
}

void GameManager::onShowIntersFinish() { Run(ActualCloseScoreBoard()); }

Routine GameManager::ActualCloseScoreBoard() {
    co_await Wait::Seconds(kCloseDelay);
    // Reading the flag also clears it, so one request to quit cannot end a later game.
    if (std::exchange(closeScoreBoardQuit, false)) {
        IngameGUIManager::instance()->Quit();
    } else {
        scoreBoard->SetActive(false);
        NewGame();
        StartGame();
    }
    CrossAdsManager::instance()->HideFloatAds();
}

std::vector<std::string> GameManager::InitVersusHeroIds() {
    std::vector<std::string> ids = ConfigManager::baseHeroIds;
    for (const char* epic : kEpicHeroIds) std::erase(ids, epic);
    return ids;
}

void GameManager::OnClickContinue() { Run(DelayClickContinue()); }

Routine GameManager::DelayClickContinue() {
    CrossAdsManager::instance()->HideFloatAds();
    co_await Wait::Seconds(kNextBoutDelay);
    scoreBoard->SetActive(false);
    LoadMap(Random::Game().Pick(ConfigManager::baseMapIds));
    ChooseNextVersusOpponent();
    // Taken while `char0` is still the fighter of the last bout. SetStartingHealth multiplies by
    // it, so 0.4 left starts the next bout at 0.4.
    versusHealthPerc = char0->HealthShare();
    NewGame();
    StartGame();
}

void GameManager::ChooseNextVersusOpponent() {
    // Equality lets them in at one bout index alone, not again at each later one.
    if (setUp.versusGameIndex == ConfigManager::epicHeroVersusIndex) {
        Log::Info(Format("ADDING EPIC HEROES TO VERSUS POOL, index: {}", setUp.versusGameIndex));
        setUp.versusHeroIds.insert(setUp.versusHeroIds.end(), kEpicHeroIds.begin(), kEpicHeroIds.end());
    }
    if (Count(setUp.versusHeroIds) > 1) {
        // Removal needs a second hero in the pool, so it cannot empty the pool.
        RemoveFirst(setUp.versusHeroIds, setUp.char1stats->heroId);
    } else {
        InitVersusHeroIds();
    }
    setUp.char1stats->heroId = Random::Game().Pick(setUp.versusHeroIds);
    setUp.char1stats->versusGameIndex = setUp.versusGameIndex;
    setUp.char1stats->CalcStats();
    setUp.char0stats->enemyHeroId = setUp.char1stats->heroId;
    setUp.char0stats->CalcStats();
}
