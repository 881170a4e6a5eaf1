/*
 * Works out world placement on demand from local position, rotation and scale. The local setters
 * mark an object and its descendants stale, and a read of the world matrix or rotation rebuilds
 * what is stale up the parent chain. World setters convert into the parent's space and end in the
 * local setters, so invalidation stays in one place.
 */
#include "engine/scene/SceneObject.h"

namespace {

constexpr Quat kNoRotation{1, 0, 0, 0};

}  // namespace

void SceneObject::InvalidateWorld() {
    // A stale object's descendants are all stale already.
    if (std::exchange(worldStale_, true)) return;
    for (const auto& child : children_) child->InvalidateWorld();
}

void SceneObject::RefreshWorld() const {
    if (!std::exchange(worldStale_, false)) return;
    const glm::mat3 axes = glm::mat3_cast(localRotation_);
    // The columns are the rotated axes times the scale, then the position, so a point is scaled
    // first, then turned, then moved.
    worldMatrix_ = Mat4(Vec4(axes[0] * localScale_.x, 0), Vec4(axes[1] * localScale_.y, 0),
                        Vec4(axes[2] * localScale_.z, 0), Vec4(localPosition_, 1));
    worldRotation_ = localRotation_;
    if (!parent_) return;
    // A refreshed object thus has only fresh ancestors, the rule on which the early return of
    // `InvalidateWorld` rests.
    parent_->RefreshWorld();
    worldMatrix_ = parent_->worldMatrix_ * worldMatrix_;
    worldRotation_ = parent_->worldRotation_ * worldRotation_;
}

const Mat4& SceneObject::WorldMatrix() const {
    RefreshWorld();
    return worldMatrix_;
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition_, position) != position) InvalidateWorld();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (std::exchange(localRotation_, rotation) != rotation) InvalidateWorld();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) != scale) InvalidateWorld();
}

Vec3 SceneObject::Position() const { return parent_ ? Vec3(WorldMatrix()[3]) : localPosition_; }

Quat SceneObject::Rotation() const {
    RefreshWorld();
    return worldRotation_;
}

Vec3 SceneObject::WorldScale() const { return parent_ ? parent_->WorldScale() * localScale_ : localScale_; }

// Where a parent's scale is 0 on an axis, `ToLocal` gives 0, and so the local position there
// becomes 0.
void SceneObject::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }

void SceneObject::SetX(float x) { SetPosition({x, Position().y, Position().z}); }

void SceneObject::SetY(float y) { SetPosition({Position().x, y, Position().z}); }

void SceneObject::SetRotation(Quat rotation) {
    // Normalised so that rounding errors do not build up over repeated turns.
    SetLocalRotation(parent_ ? glm::normalize(Inverse(parent_->Rotation()) * rotation) : rotation);
}

Vec3 SceneObject::ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    // Undoes the transform from the root down, in reverse order: move, turn, scale. For an
    // unrotated root at x 1 with scale 2, world x 5 gives (5 - 1) / 2 = 2.
    Vec3 point = (parent_ ? parent_->ToLocal(worldPoint) : worldPoint) - localPosition_;
    if (localRotation_ != kNoRotation) point = Inverse(localRotation_) * point;
    for (int axis = 0; axis < 3; ++axis) point[axis] = localScale_[axis] != 0 ? point[axis] / localScale_[axis] : 0;
    return point;
}
