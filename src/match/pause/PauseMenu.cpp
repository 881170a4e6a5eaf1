/*
 * Copies the five graphics settings into their toggles on each activation, so changes made
 * elsewhere show up too.
 */
#include "match/pause/PauseMenu.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/ui/Toggle.h"

REGISTER_BEHAVIOUR(PauseMenu);

void PauseMenu::Describe(Fields& fields) { REQUIRED_FIELDS(tLightshaft, tDistortion, tLockfps, tGrass, tLeaf); }

void PauseMenu::OnActivate() {
    // Set silently, so that opening the panel does not pass for the player flipping a switch.
    tLightshaft->SetOnSilently(ConfigManager::SETTING_Lightshaft);
    tDistortion->SetOnSilently(ConfigManager::SETTING_Distortion);
    tLockfps->SetOnSilently(ConfigManager::SETTING_Lockfps);
    tGrass->SetOnSilently(ConfigManager::SETTING_Grass);
    tLeaf->SetOnSilently(ConfigManager::SETTING_Leaf);
}
