#pragma once

#include <vector>

#include "engine/render/Mesh.h"

/// A sprite that bends with a chain of joints, such as a cape over `SpringBone`s. At rest the joints are unturned and
/// evenly spaced on the line from the object to `tip`, the first at the object itself.
class BendingMesh : public Mesh {
public:
    std::vector<Ref<SceneObject>> joints;
    Vec2 tip{0, -1};

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

private:
    /// Where a point of the unbent sprite goes if it follows only this joint; before the first, it stays.
    Vec2 CarriedBy(int joint, Vec2 point) const;
    Vec2 Bent(Vec2 point) const;

    /// From each joint's space to this object's, as of the last drawing.
    std::vector<Mat4> jointSpaces_;
};
