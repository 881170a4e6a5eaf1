/*
 * Calls Open on the popup at each activation, and does nothing when none is set.
 */
#include "match/effects/AutoOpenPopUp.h"

#include "engine/Engine.h"
#include "menus/PopUpBase2.h"

REGISTER_BEHAVIOUR(AutoOpenPopUp);

void AutoOpenPopUp::Describe(Fields& fields) { OPTIONAL_FIELDS(targetPopUp); }

void AutoOpenPopUp::OnActivate() {
    if (targetPopUp) targetPopUp->Open();
}
