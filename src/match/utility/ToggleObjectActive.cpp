/*
 * Flips the target's own active flag each time its action is called, and does nothing without a
 * target.
 */
#include "match/utility/ToggleObjectActive.h"

#include "engine/Engine.h"

REGISTER_BEHAVIOUR(ToggleObjectActive);

void ToggleObjectActive::Describe(Fields& fields) {
    OPTIONAL_FIELDS(target);
    ACTIONS(OnClickToggle);
}

void ToggleObjectActive::OnClickToggle() {
    if (target) target->SetActive(!target->IsActiveSelf());
}
