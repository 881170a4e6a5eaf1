/*
 * Carries boxes and points through a matrix, using just its x and y axes and its translation, as
 * for flat shapes without perspective.
 */
#include "engine/ui/UiContext.h"

Box TransformBox(const Mat4& transform, const Box& box) {
    const Vec2 centre(transform * Vec4(box.Centre(), 0, 1));
    const Vec2 extents = box.Extents();
    // Absolute values keep the reach positive under rotation: half-sizes (2, 1) turned by 90
    // degrees reach (1, 2).
    const Vec2 reach = glm::abs(Vec2(transform[0])) * extents.x + glm::abs(Vec2(transform[1])) * extents.y;
    return {centre - reach, centre + reach};
}

std::optional<Vec2> Untransform(const Mat4& transform, Vec2 point) {
    constexpr float kLeastArea = 1e-9f;
    const Vec2 x(transform[0]);
    const Vec2 y(transform[1]);
    const float area = x.x * y.y - x.y * y.x;
    if (std::abs(area) < kLeastArea) return std::nullopt;
    const Vec2 offset = point - Vec2(transform[3]);
    // Solves the two axes by Cramer's rule: with scales 2 and 3, an offset of (4, 6) gives (12,
    // 12) / 6 = (2, 2).
    return Vec2(offset.x * y.y - offset.y * y.x, x.x * offset.y - x.y * offset.x) / area;
}
