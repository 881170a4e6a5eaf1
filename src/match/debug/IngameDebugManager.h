#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

class Dropdown;

/// The pickers for the map, the computer's level and both heroes. A player sees only the heroes they have met.
class IngameDebugManager : public Behaviour {
public:
    Ref<Dropdown> ddMap, ddAI, ddPlayer, ddEnemy;
    /// The heroes behind the entries of the two hero pickers.
    std::vector<std::string> playerHeroIds, enemyHeroIds;

    void Describe(Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

    /// Fills the pickers.
    void Init();
    /// These two show a choice without making it.
    void ShowHeroes(const std::string& playerHeroId, const std::string& enemyHeroId);
    void ShowAILevel(int level);

    /// In training anyone may change their hero.
    void ShowPlayerPicker();

private:
    void ShowPickers(bool isShown);
};
