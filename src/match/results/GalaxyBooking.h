#pragma once

#include "engine/core/Json.h"

class GameManager;

/// Records a galaxy fight in the save: at its node, on its planet and in its star system.
class GalaxyBooking {
public:
    /// Makes the node's record if this is the first fight there.
    explicit GalaxyBooking(GameManager& booked);

    void BookWin();
    void BookLoss();

private:
    void BookNodeWin();
    void BookPlanetBossWin();
    bool IsPlanetCleared() const;
    void WeakenSystemLord(bool isFirstBossKill);
    void BookFirstLordWin();

    GameManager& match;
    Json system, planet, node;
    std::string nodeId;
};
