#include "engine/animation/BendingMesh.h"

#include "engine/core/Lists.h"
#include "engine/scene/Fields.h"

REGISTER_BEHAVIOUR(BendingMesh);

void BendingMesh::Describe(Fields& fields) {
    Mesh::Describe(fields);
    OPTIONAL_FIELDS(joints, tip);
}

void BendingMesh::Draw(DrawList& list) {
    const Mat4& toWorld = RawObject().WorldMatrix();
    if (!sprite || tip == Vec2(0) || glm::determinant(toWorld) == 0) return;
    const Mat4 toLocal = glm::inverse(toWorld);
    jointSpaces_.clear();
    for (const Ref<SceneObject>& joint : joints) jointSpaces_.push_back(toLocal * joint->WorldMatrix());

    const Box area = sprite->WorldBox();
    for (int i = 0; i < Count(uvs); ++i) At(vertices, i) = WithZ(Bent(area.min + area.Size() * At(uvs, i)));
    Mesh::Draw(list);
}

Vec2 BendingMesh::CarriedBy(int joint, Vec2 point) const {
    if (joint < 0) return point;
    const Vec2 fromJoint = point - tip * static_cast<float>(joint) / static_cast<float>(Count(joints));
    return Vec2(At(jointSpaces_, joint) * Vec4(fromJoint, 0, 1));
}

Vec2 BendingMesh::Bent(Vec2 point) const {
    const float along = Clamp(Dot(point, tip) / Dot(tip, tip), 0.0f, 1.0f) * static_cast<float>(Count(joints));
    const int joint = std::min(static_cast<int>(along), Count(joints) - 1);
    return glm::mix(CarriedBy(joint - 1, point), CarriedBy(joint, point), along - static_cast<float>(joint));
}
