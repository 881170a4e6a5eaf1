/*
 * Swaps the sprite first and then restarts both tweens, so that each activation plays them from
 * the beginning with the new picture.
 */
#include "menus/decor/RandomSprite.h"

#include "engine/Engine.h"
#include "engine/animation/Tween.h"

REGISTER_BEHAVIOUR(RandomSprite);

void RandomSprite::Describe(Fields& fields) { REQUIRED_FIELDS(sprites, sr, twnAlpha, twnScale); }

void RandomSprite::OnActivate() {
    sr->sprite = Random::Cosmetic().Pick(sprites);
    twnAlpha->Restart();
    twnScale->Restart();
}
