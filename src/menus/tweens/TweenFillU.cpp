/*
 * Reads and writes the fill straight on the object's Image, so the tween keeps no copy of it.
 */
#include "menus/tweens/TweenFillU.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

REGISTER_BEHAVIOUR(TweenFillU);

float TweenFillU::Value() const { return Get<Image>()->Fill(); }

void TweenFillU::SetValue(float value) { Get<Image>()->SetFill(value); }

void TweenFillU::Describe(Fields& fields) {
    Tween::Describe(fields);
    OPTIONAL_FIELDS(from, to);
}
