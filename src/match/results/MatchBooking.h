#pragma once

class GameManager;

/// Writes a decided round into the save: the counters, and for a match that has a `gameWinner` also the progress and
/// the rewards. What the scoreboard shows is left in the match's result fields.
void BookMatch(GameManager& match);
