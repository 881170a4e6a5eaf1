/*
 * Divides the band's length by that of one repeat, so 6 over 3 gives 2 tiles, and wraps the
 * falling offset at one repeat.
 */
#include "match/effects/TextureAnimator.h"

#include "engine/Engine.h"
#include "engine/render/Ribbon.h"

REGISTER_BEHAVIOUR(TextureAnimator);

void TextureAnimator::Describe(Fields& fields) {
    REQUIRED_FIELDS(rendr);
    OPTIONAL_FIELDS(distance, textureScrollSpeed, textureLengthScale);
}

void TextureAnimator::UpdateBeam() {
    rendr->tiling = distance / textureLengthScale;
    rendr->offset = Repeat(rendr->offset - Time::Delta() * textureScrollSpeed, 1);
}
