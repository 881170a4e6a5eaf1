#pragma once

#include <string>

class GameManager;

/// Tells analytics how a match with a winner ended. A galaxy fight also notes how far the player has come.
void ReportMatchEnd(const GameManager& match);
/// A versus run is over, by a loss or because the player left it.
void ReportVersusRun(const GameManager& match, bool hasQuit);
/// "<system index>_<planet index>_<node>" of the galaxy fight.
std::string GalaxyMatchId();
