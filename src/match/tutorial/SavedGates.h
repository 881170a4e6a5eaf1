#pragma once

#include <vector>

#include "fighter/FighterGates.h"

/// What both fighters, the computer and the controls were allowed before a tutorial began to take it away.
class SavedGates {
public:
    /// The computer's level once it is restored.
    int aiLevel = 0;

    void Save();
    /// Applies to whoever fights now, and also refills their mana and the clock, and shows the whole HUD.
    void Restore() const;

private:
    std::vector<bool> oriSettings;
    std::vector<float> oriSettingsF;
    FighterGates player, foe;
};
