/*
 * Blends the size of the UiRect on the tween's object, which must have one before a value is read
 * or set.
 */
#include "engine/animation/TweenSize.h"

#include "engine/scene/Fields.h"
#include "engine/ui/UiRect.h"

REGISTER_BEHAVIOUR(TweenSize);

Vec2 TweenSize::Value() const { return Get<UiRect>()->Size(); }

void TweenSize::SetValue(Vec2 value) { Get<UiRect>()->SetSize(value); }

void TweenSize::Describe(Fields& fields) {
    Tween::Describe(fields);
    OPTIONAL_FIELDS(from, to);
}
