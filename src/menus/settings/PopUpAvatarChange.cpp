/*
 * Registers the avatar notice and offers its template the closing action.
 */
#include "menus/settings/PopUpAvatarChange.h"

#include "engine/Engine.h"

REGISTER_BEHAVIOUR(PopUpAvatarChange);

void PopUpAvatarChange::Describe(Fields& fields) {
    PopUpBase2::Describe(fields);
    ACTIONS(OnClickToOk);
}
