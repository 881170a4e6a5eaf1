/*
 * Describes the group's sorting, with its style's members at the same level.
 */
#include "engine/render/RenderGroup.h"

#include "engine/scene/Fields.h"

REGISTER_BEHAVIOUR(RenderGroup);

void RenderGroup::Describe(Fields& fields) {
    OPTIONAL_FIELDS(sortOrder, sortsAsOne);
    style.Describe(fields);
}
