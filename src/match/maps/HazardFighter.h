#pragma once

#include "fighter/BaseCharacter.h"

/// A fighter that belongs to the map. It outlasts tag switches and rounds, so it always takes the opposing side's
/// active fighter for its enemy, and rests while there is none.
class HazardFighter : public BaseCharacter {
public:
    /// Tells whether there is an enemy.
    bool TakeCurrentEnemy();
    /// Hands it to a computer player of its own.
    void StartAI(int difficulty);

    /// It takes no emblem from the enemy's side, and its power does not count as that side's.
    void LoadStats() override;
    void OnFixedStep() override;
    void OnFrame() override;
    void OnLateFrame() override;
};
