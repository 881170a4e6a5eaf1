/*
 * Emits its signal only if the button is still usable when the click arrives.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Fields.h"

REGISTER_BEHAVIOUR(Button);

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    OPTIONAL_FIELDS(onClick);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) onClick.Emit();
}
