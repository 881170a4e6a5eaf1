/*
 * Lists the card's members as optional fields and holds no logic. The awakened and base ids are
 * not in the list, so they hold only what code assigns to them. HeroVersusScroll adds its own
 * fields to this list.
 */
#include "menus/cards/CardHero.h"

#include "engine/Engine.h"
#include "engine/animation/TweenAlpha.h"
#include "engine/animation/TweenPosition.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

REGISTER_BEHAVIOUR(CardHero);

void CardHero::Describe(Fields& fields) {
    OPTIONAL_FIELDS(idCard, idHero, imageHero, classHero, background, frame, emblem, star, healthBar, edit);
    OPTIONAL_FIELDS(powerUp, nameHero, awake, unlock, timeCountDown, inTeam, cost, button, toggle);
    OPTIONAL_FIELDS(usingObj, activeObj, diedObj, openObject, lockObject, nullObject, awakenedObject, icon_Attention,
                    effectObj, tweenAlpha, tweenPosition);
}
