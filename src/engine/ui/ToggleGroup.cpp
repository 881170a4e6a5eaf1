/*
 * Gathers the group's toggles afresh at each call, so nothing needs updating when toggles come, go
 * or move.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Toggle.h"

REGISTER_BEHAVIOUR(ToggleGroup);

void ToggleGroup::Describe(Fields& fields) { OPTIONAL_FIELDS(allowNone); }

std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
    std::vector<Ref<Toggle>> toggles = RawObject().GetAllInChildren<Toggle>();
    // The search also finds toggles of nested groups; those belong to the inner group.
    std::erase_if(
        toggles, [this](const Ref<Toggle>& toggle) { return toggle->RawObject().GetInParents<ToggleGroup>() != this; });
    return toggles;
}
