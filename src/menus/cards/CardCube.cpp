/*
 * Only lists the tile's members as optional fields. It has no logic of its own, so a screen works
 * on the public members and must allow for unset ones.
 */
#include "menus/cards/CardCube.h"

#include "engine/Engine.h"
#include "engine/animation/TweenAlpha.h"
#include "engine/animation/TweenPosition.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_BEHAVIOUR(CardCube);

void CardCube::Describe(Fields& fields) {
    OPTIONAL_FIELDS(idCard, idCube, imageBase, imageCube, imageType, imageActive, nameCube, nameFather, amount, info,
                    textButton);
    OPTIONAL_FIELDS(button, lockObj, openObj, noteObj, tweenAlpha, tweenPosition, unlockSkill);
}
