/*
 * Passes its own activation and deactivation on to a list of objects, which need not lie below it.
 * Unset entries are skipped.
 */
#include "menus/helpers/DisableChildren.h"

#include "engine/Engine.h"

REGISTER_BEHAVIOUR(DisableChildren);

void DisableChildren::Describe(Fields& fields) { REQUIRED_FIELDS(children); }

void DisableChildren::SwitchAll(bool active) const {
    for (const Ref<SceneObject>& child : children) {
        if (child) child->SetActive(active);
    }
}
