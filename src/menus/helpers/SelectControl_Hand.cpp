/*
 * Restarts the hand's own tween and those found under the target picked by index, so that both
 * play from their start together.
 */
#include "menus/helpers/SelectControl_Hand.h"

#include "engine/Engine.h"
#include "engine/animation/Tween.h"

REGISTER_BEHAVIOUR(SelectControl_Hand);

void SelectControl_Hand::Describe(Fields& fields) {
    REQUIRED_FIELDS(twnHand, goClicks);
    ACTIONS(PlayAnimTap);
}

void SelectControl_Hand::PlayAnimTap(int index) const {
    twnHand->Restart();
    for (const Ref<Tween>& tween : At(goClicks, index)->GetAllInChildren<Tween>()) tween->Restart();
}
