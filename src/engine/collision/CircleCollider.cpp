/*
 * Makes the shape a single point with a radius around it.
 */
#include "engine/collision/CircleCollider.h"

#include "engine/scene/Fields.h"

REGISTER_BEHAVIOUR(CircleCollider);

void CircleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    OPTIONAL_FIELDS(radius);
}

Collider::Shape CircleCollider::WorldShape() const {
    const Vec3 scale = glm::abs(RawObject().WorldScale());
    const Vec2 centre = WorldCentre();
    // A scale of (-2, 1) turns radius 0.5 into 1.
    return {{centre, centre}, radius * std::max(scale.x, scale.y)};
}
