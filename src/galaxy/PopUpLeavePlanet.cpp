/*
 * Ends the run on the current planet and sends the player back to the planet list through the top
 * bar.
 */
#include "galaxy/PopUpLeavePlanet.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "galaxy/planets/FormPlanet.h"
#include "menus/TopBar.h"

REGISTER_BEHAVIOUR(PopUpLeavePlanet);

void PopUpLeavePlanet::Describe(Fields& fields) {
    PopUpBase2::Describe(fields);
    REQUIRED_FIELDS(title, info);
    ACTIONS(ButtonYes);
}

void PopUpLeavePlanet::ButtonYes() { LeavePlanet(); }

void PopUpLeavePlanet::LeavePlanet() {
    title->SetText("Leave Planet");
    ConfigManager::LeaveCurrentPlanet();
    Close();
    // Set before `BackForm`, which takes no argument to say where to go.
    TopBar::backFormSpec = FormPlanet::instance();
    TopBar::instance()->BackForm();
}
