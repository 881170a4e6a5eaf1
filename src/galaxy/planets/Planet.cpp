/*
 * Binds the parts of a planet's button and passes a tap on, with the button's id, to FormPlanet.
 */
#include "galaxy/planets/Planet.h"

#include "engine/Engine.h"
#include "engine/particles/Particles.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "galaxy/planets/FormPlanet.h"

REGISTER_BEHAVIOUR(Planet);

void Planet::Describe(Fields& fields) {
    REQUIRED_FIELDS(icon, imgCompleted, imgLock, txtNamePlanet);
    // FormPlanet uses most of these without a check, so its templates must set them.
    OPTIONAL_FIELDS(id, imgStatus, imgBoss, imgLineConnect, txtDefeatEnemy, txtPower, txtWeakenBoss);
    OPTIONAL_FIELDS(activeObj, lastObj, beam);
    ACTIONS(SelectPlanet);
}

void Planet::SelectPlanet() const { FormPlanet::instance()->SelectPlanet(id); }
