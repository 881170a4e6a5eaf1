#pragma once

#include <string>

class GameManager;

/// Works out what a match with a winner pays, in the match's reward fields, and pays it into the save.
/// A stronger opponent raises the score, the gold and the experience, and a weaker one lowers them.
class MatchRewards {
public:
    explicit MatchRewards(GameManager& booked);

    void SettleScore();
    /// What a win earns. The versus bout index has been raised already.
    void EarnVersus();
    void EarnGalaxy();
    /// The enemy's captured emblem, or else perhaps an experience fragment.
    void EarnDrop();
    void Pay();

private:
    void ListItems();
    void PayArenaDrops();
    void PayExperience();

    GameManager& match;
    bool isWin;
    float baseWin;
    /// The power-rating difference, between -1 and 1.
    float prd;
    std::string fragmentId;
    bool hasEmblem = false;
};
