/*
 * Sends analytics events about how matches and versus runs end. ReportMatchEnd chooses the event
 * by game mode. Scanned, galaxy and versus events go through ReportWithHero, which adds the
 * player's hero, while the arena event puts together its own list. Parameters are a flat list in
 * which each name is followed by its value, so they must be added in pairs. A galaxy fight also
 * moves the furthest node in the save.
 */
#include "match/results/MatchReports.h"

#include "arena/Arena.h"
#include "arena/FirebaseMP.h"
#include "data/AnalyticManager.h"
#include "data/ConfigManager.h"
#include "data/HeroStats.h"
#include "data/helpers/TextHelpers.h"
#include "engine/Engine.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"

namespace {

using Texts = std::vector<std::string>;

// System 2 and planet 1 give "2_1".
std::string PlanetId() {
    return Format("{}_{}", GameManager::SetUp().selectedStarSystemIndex, GameManager::SetUp().selectedPlanetIndex);
}

// The list is taken by value, so the hero's two pairs are added to a copy and not to the caller's
// list.
void ReportWithHero(const std::string& eventId, Texts parameters) {
    const HeroStats& hero = *GameManager::SetUp().char0stats;
    parameters.insert(parameters.end(), {"HeroID", hero.heroId, "HeroPower", ToText(hero.powerRating)});
    AnalyticManager::ReportEventParam(eventId, parameters);
}

/// Further in any one of system, planet and node.
bool IsBeyond(const std::string& matchId, const std::string& furthestId) {
    const Texts here = Split(matchId, '_'), furthest = Split(furthestId, '_');
    const auto isReached = [](const std::string& part, const std::string& best) {
        return ParseInt(part) <= ParseInt(best);
    };
    // One greater part is enough. Against "1_3_5", "1_2_5" is not beyond, but "2_0_1" is, because
    // 2 is greater than 1. Ids with different numbers of parts are unequal as well, so they also
    // count as beyond.
    return !std::ranges::equal(here, furthest, isReached);
}

void ReportGalaxy(const std::string& outcome) {
    const Json& save = ConfigManager::DATA_GAMESAVE;
    const std::string matchId = GalaxyMatchId();
    ReportWithHero("Galaxy_" + outcome, {"MatchID", matchId});
    // Follows the player to whichever node was fought last; "LastNode" below changes just when the
    // furthest mark moves.
    AnalyticManager::SetUserProperty("CurrentPlanetNode", matchId);
    if (!IsBeyond(matchId, save["furthestPlanetNodeReached"].ToString())) return;
    save.Set("furthestPlanetNodeReached", matchId);
    AnalyticManager::SetUserProperty("LastNode", matchId);
}

/// The heroes are named only when they were beaten: a team in any way, and a single one by a knock-out.
void ReportArena(const GameManager& match, const Arena& arena, const std::string& outcome) {
    // Filled in step, so that the same place in all three joined texts belongs to the same
    // fighter. If no hero is to be named, they stay empty.
    Texts ids, powers, healths;
    if (match.gameWinner == 1 && (GameManager::SetUp().isTagTeam || match.char0->health() <= 0)) {
        for (const Ref<BaseCharacter>& fighter : match.Side(0)) {
            ids.push_back(fighter->Name());
            powers.push_back(ToText(fighter->powerRating));
            // In whole percent: 45 health out of 180 gives 25.
            healths.push_back(ToText(RoundToInt(fighter->health() * 100 / fighter->maxHealth)));
        }
    }
    AnalyticManager::ReportEventParam(
        Format("Arena_{}_{}", EnumName(arena.rType), outcome),
        {"Rank", ToText(arena.rank), "StartTime", ToString_yyyyMMddHHmmss(arena.prepTime), "HeroID", Join(ids, "_"),
         "HeroPower", Join(powers, "_"), "HeroHealthP", Join(healths, "_"), "Quit", "false"});
}

}  // namespace

// Takes the node from the save, so it fits the fight as long as the save still points to that
// node. GalaxyBooking uses it too, which keeps the ids in both events alike.
std::string GalaxyMatchId() { return PlanetId() + "_" + ConfigManager::DATA_GAMESAVE["currentNodeGID"].ToString(); }

void ReportVersusRun(const GameManager& match, bool hasQuit) {
    ReportWithHero("Versus",
                   {"Winstreak", ToText(GameManager::SetUp().versusGameIndex), "Duration",
                    ToText(TruncateToInt(Time::Now() - match.matchStartTime)), "Quit", hasQuit ? "true" : "false"});
}

void ReportMatchEnd(const GameManager& match) {
    const GameType mode = GameManager::SetUp().gameType;
    // Judged by the player's score against the winning score, while the versus and arena reports
    // also look at gameWinner.
    const std::string outcome = match.char0Score() >= GameManager::winScore ? "Win" : "Lose";
    if (mode == GameType::Scanned) ReportWithHero("ScanAP_" + outcome, {"MatchID", PlanetId()});
    if (mode == GameType::Galaxy) ReportGalaxy(outcome);
    // A won bout carries the run on, so just a defeat is reported here. Leaving in the middle is
    // reported by IngameGUIManager::Quit.
    if (mode == GameType::Versus && match.gameWinner == 1) ReportVersusRun(match, false);
    if (mode == GameType::Arena && FirebaseMP::myArena) ReportArena(match, *FirebaseMP::myArena, outcome);
}
