/*
 * Keeps the unrounded value in currentVal, because the text holds only its floor: 3.7 shows as 3.
 */
#include "menus/tweens/TweenNumber.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"

REGISTER_BEHAVIOUR(TweenNumber);

Ref<TweenNumber> TweenNumber::Begin(const Ref<Text>& text, float seconds, float target) {
    // Seeded before the tween begins; a newly added one would otherwise report 0.
    text->Object()->GetOrAdd<TweenNumber>()->currentVal = ParseFloat(text->GetText());
    return ValueTween::Begin(text->Object(), seconds, target);
}

void TweenNumber::SetValue(float value) {
    currentVal = value;
    Get<Text>()->SetText(ToText(FloorToInt(value)));
}

void TweenNumber::Describe(Fields& fields) {
    Tween::Describe(fields);
    OPTIONAL_FIELDS(from, to);
}
