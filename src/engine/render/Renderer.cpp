/*
 * Describes the fields that renderers share and finds their upright box in the world.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/Fields.h"

REGISTER_BEHAVIOUR(Renderer);

void Renderer::Describe(Fields& fields) {
    OPTIONAL_FIELDS(sortOrder);
    style.Describe(fields);
}

Box Renderer::Bounds() const {
    const Box local = LocalBounds().value_or(Box{});
    const Mat4& toWorld = RawObject().WorldMatrix();
    // Adding the absolute extents of both turned axes encloses the rotated box: 2 by 1, turned by
    // 90 degrees, becomes 1 by 2.
    const Vec2 size = glm::abs(Vec2(toWorld[0]) * local.Size().x) + glm::abs(Vec2(toWorld[1]) * local.Size().y);
    return Box::Around(Flat(Vec3(toWorld * Vec4(WithZ(local.Centre()), 1))), size);
}
