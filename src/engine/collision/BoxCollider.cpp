/*
 * Makes the collider's shape a sharp-cornered box around its world centre, sized by the object's
 * scale.
 */
#include "engine/collision/BoxCollider.h"

#include "engine/scene/Fields.h"

REGISTER_BEHAVIOUR(BoxCollider);

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    OPTIONAL_FIELDS(size);
}

Collider::Shape BoxCollider::WorldShape() const {
    return {Box::Around(WorldCentre(), size * Flat(RawObject().WorldScale()))};
}
