#include "galaxy/PopUpLeavePlanet.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "galaxy/planets/FormPlanet.h"
#include "menus/TopBar.h"

REGISTER_BEHAVIOUR(PopUpLeavePlanet);

void PopUpLeavePlanet::Describe(Fields& fields) {
    PopUpBase2::Describe(fields);
    ACTIONS(ButtonYes);
}

void PopUpLeavePlanet::ButtonYes() {
    ConfigManager::LeaveCurrentPlanet();
    Close();
    TopBar::backFormSpec = FormPlanet::instance();
    TopBar::instance()->BackForm();
}
