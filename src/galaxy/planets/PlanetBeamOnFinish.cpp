/*
 * Each activation writes the label held in newPower and restarts the three tweens, so newPower has
 * to be set before the object is switched on.
 */
#include "galaxy/planets/PlanetBeamOnFinish.h"

#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_BEHAVIOUR(PlanetBeamOnFinish);

void PlanetBeamOnFinish::Describe(Fields& fields) {
    REQUIRED_FIELDS(imgOldSun, txtPower, twnAlpha_newSun, twnAlpha_oldSun, twnScalePower);
}

void PlanetBeamOnFinish::OnActivate() {
    txtPower->SetText(newPower);
    for (const Ref<Tween>& tween : {twnScalePower, twnAlpha_newSun, twnAlpha_oldSun}) tween->Restart();
}
