/*
 * Apply blends from and to and hands the result to SetValue, which writes to the bar's fill image
 * without going through the bar.
 */
#include "menus/tweens/TweenProg.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "menus/ProgressBar.h"

REGISTER_BEHAVIOUR(TweenProg);

void TweenProg::Describe(Fields& fields) {
    Tween::Describe(fields);
    OPTIONAL_FIELDS(from, to);
}

float TweenProg::Value() const {
    const Ref<ProgressBar> bar = Get<ProgressBar>();
    return bar ? bar->fill->Fill() : 0;
}

void TweenProg::SetValue(float value) {
    if (const Ref<ProgressBar> bar = Get<ProgressBar>()) bar->fill->SetFill(value);
}
