/*
 * Scales by the screen's aspect ratio over the base one and never enlarges: 4:3 gives 0.75.
 */
#include "menus/helpers/RatioScaler.h"

#include "engine/Engine.h"

REGISTER_BEHAVIOUR(RatioScaler);

void RatioScaler::Rescale(Vec2 screenSize) const {
    Object()->SetLocalScale(WithZ(Vec2(std::min(screenSize.x / screenSize.y / baseRatio, 1.0f))));
}
