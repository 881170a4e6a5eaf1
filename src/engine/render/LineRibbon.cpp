/*
 * Flattens its points into a world path on each draw and leaves the band itself to Ribbon, which
 * draws nothing for fewer than two distinct points.
 */
#include "engine/render/LineRibbon.h"

#include "engine/scene/Fields.h"

REGISTER_BEHAVIOUR(LineRibbon);

void LineRibbon::Describe(Fields& fields) {
    Ribbon::Describe(fields);
    OPTIONAL_FIELDS(points, inWorld);
}

void LineRibbon::Draw(DrawList& list) {
    std::vector<Vec2> path;
    for (const Vec3& point : points) path.push_back(Flat(inWorld ? point : RawObject().ToWorld(point)));
    DrawAlong(list, path);
}
