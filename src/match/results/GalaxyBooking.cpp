/*
 * Books one galaxy fight into the game save. The constructor clears the match's conquest flags,
 * finds or makes the node's record and stores the hero's remaining health; one call to BookWin or
 * BookLoss follows. A win is booked outward, from the node to the planet and then the star system,
 * the last two just for a planet boss. Records are changed through the Json members and not
 * written back, so the code counts on these sharing the save's data. SaveGame is left to
 * BookMatch.
 */
#include "match/results/GalaxyBooking.h"

#include "arena/MPLeaderboard.h"
#include "arena/UserStats.h"
#include "data/AnalyticManager.h"
#include "data/ConfigManager.h"
#include "data/helpers/JsonHelpers.h"
#include "engine/Engine.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"
#include "match/results/MatchReports.h"
#include "menus/tutorial/TutorialManagerGUI.h"

namespace {

const Json& save = ConfigManager::DATA_GAMESAVE;
const std::string& SystemId() { return GameManager::SetUp().selectedStarSystem; }

// A planet without the flag counts as not conquered.
bool IsConquered(const Json& planet) { return planet.Get("isConquered", false).ToBool(); }

// Does nothing unless the menu tutorial now stands at this step, so a booking can call it without
// checking first.
void FinishMenuTutorialAt(TutorialActionGUI step) {
    if (GameManager::SetUp().onGoingTutActionGUI == step)
        TutorialManagerGUI::FinishTutorial(GameManager::SetUp().onGoingTutIdGUI, false);
}

}  // namespace

GalaxyBooking::GalaxyBooking(GameManager& booked)
    : match(booked),
      system(save["galaxy"][SystemId()]),
      planet(system["planets"][GameManager::SetUp().selectedPlanet]),
      nodeId(save["currentNodeId"].ToString()) {
    // BookPlanetBossWin is what raises these, so after a loss or an ordinary node they have to be
    // false already.
    match.isPlanetConquered = match.isSystemConquered = match.isAllBossesKilled = false;
    node = GetOrAddObject(GetOrAddObject(planet, "enemies"), nodeId);
    // Adding 0 makes a missing counter and leaves an existing one as it was.
    for (const char* counter : {"losses", "defeats", "highscore"}) AddOrSetInt(node, counter, 0);
    save["teamHealth"].Set(GameManager::SetUp().teamHeroIndex, match.GalaxyHealthLeft());
}

void GalaxyBooking::BookWin() {
    UserStats::AddToMyStats(UserStatType::galaxyWins, 1, true);
    FinishMenuTutorialAt(TutorialActionGUI::WinFirstBoss);
    // The buff and the sure win are used up by this victory. BookLoss does the same for the sure
    // loss.
    RemoveIfPresent(save, "galaxyMatchBuff");
    save.Set("sureWinNextMatch_galaxy", false);
    save.Set("currentNodeDefeated", true);
    save.Set("isJustDefeatedGalaxyNode", true);
    save.Set("currentEnemyHealth", 1);
    ConfigManager::AddAccountExp(AccountExpType::winGalaxy, GameManager::SetUp().selectedStarSystemIndex, false);
    // Comes before the planet's booking, because IsPlanetCleared must find this node among the
    // current defeats.
    BookNodeWin();
    if (GameManager::SetUp().isPlanetBoss) BookPlanetBossWin();
}

void GalaxyBooking::BookNodeWin() {
    planet["currentDefeatedEnemies"].Add(nodeId);
    // The counter goes from 0 to 1 just once, so the event is sent once per node. After three
    // losses it reports 3 retries.
    if (AddOrSetInt(node, "defeats", 1) == 1) {
        AnalyticManager::ReportEventParam("Galaxy_1stWin",
                                          {"NodeID", GalaxyMatchId(), "Retries", node["losses"].ToString()});
    }
    // The record is kept rounded up. A score of 120.3 is stored as 121, and a later 120.8 does not
    // replace it.
    if (node["highscore"].ToFloat() < match.score) node.Set("highscore", CeilToInt(match.score));

    // Looked up before the id is added below; afterwards the node would no longer count as a first
    // win.
    match.isFirstTimeWinThisNode = !ContainsString(planet["everDefeatedEnemies"], nodeId);
    if (!match.isFirstTimeWinThisNode) return;
    planet["everDefeatedEnemies"].Add(nodeId);
    MPLeaderboard::SetScore(LeaderboardType::galaxy, ConfigManager::GetTotalGalaxyWonNodes() + 1, true);
}

void GalaxyBooking::BookPlanetBossWin() {
    const bool isFirstBossKill = AddOrSetInt(planet, "bossKills", 1) == 1;
    // Beating the boss is not enough: enough of the planet's enemies must be down, and a planet
    // conquered earlier does not count again.
    match.isPlanetConquered = IsPlanetCleared() && !IsConquered(planet);
    if (match.isPlanetConquered) {
        save.Set("justCompletedPlanet", GameManager::SetUp().selectedPlanet);
        ConfigManager::AddAccountExp(AccountExpType::donePlanet, 0, false);
    }
    WeakenSystemLord(isFirstBossKill);
    match.isSystemConquered = std::ranges::all_of(system["planets"].Values(), IsConquered);
    if (match.isSystemConquered) AddOrSetInt(system, "conquers", 1);
    // BookFirstLordWin sets finalBossKilled, so its unlocks are given once per star system.
    if (GameManager::SetUp().isSystemBoss && !system["finalBossKilled"].ToBool()) BookFirstLordWin();
}

bool GalaxyBooking::IsPlanetCleared() const {
    const Json earlier = planet["defeatedEnemies"];
    // An enemy beaten both earlier and now counts once. With 4 earlier defeats and 3 current ones,
    // one of them a repeat, 4 + 2 clears a planet of 6.
    const int newlyDefeated = CountIf(planet["currentDefeatedEnemies"].Values(),
                                      [&](const Json& id) { return !ContainsString(earlier, id.ToString()); });
    return earlier.Count() + newlyDefeated >= planet["totalEnemies"].ToInt();
}

void GalaxyBooking::WeakenSystemLord(bool isFirstBossKill) {
    match.isAllBossesKilled = ConfigManager::GetSystemAllBossesKilled(SystemId());
    // The lord is weakened in two stages. The first boss kill that completes the set marks the
    // system as debuffed; completing all the planets replaces that mark with the lasting
    // weakening, which isBossWeakened keeps from being booked twice.
    if (isFirstBossKill && match.isAllBossesKilled) save.Set("systemBossDebuffed", SystemId());
    if (system["isBossWeakened"].ToBool() || !ConfigManager::GetSystemAllPlanetsCompleted(SystemId())) return;
    save.Set("systemBossDebuffed", "");
    save.Set("systemBossWeakened", SystemId());
    system.Set("isBossWeakened", true);
}

void GalaxyBooking::BookFirstLordWin() {
    match.isFirstTimeWinSystemBoss = GameManager::justDefeatedSystemBoss1st = true;
    system.Set("finalBossKilled", true);
    ConfigManager::UnlockStarSystem();
    ConfigManager::UpdateAchievement(Achievement::achievementStarBoss);
    // Systems 0, 2, 4 and so on also open a hero slot; those with an odd index do not.
    if (GameManager::SetUp().selectedStarSystemIndex % 2 == 0) ConfigManager::UnlockHeroSlot();
}

void GalaxyBooking::BookLoss() {
    if (GameManager::SetUp().isPlanetBoss) FinishMenuTutorialAt(TutorialActionGUI::LoseFirstBoss);
    AddOrSetInt(node, "losses", 1);
    AddOrSetInt(save, "lossesGalaxy", 1);
    save.Set("sureLoseNextMatch_galaxy", false);
    // The enemy's remaining share of health is kept, where a win stores 1.
    save.Set("currentEnemyHealth", match.char1->HealthShare());
    save.Set("isEnemyHealed", false);
}
