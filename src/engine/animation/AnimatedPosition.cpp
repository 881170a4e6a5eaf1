#include "engine/animation/AnimatedPosition.h"

#include "engine/ui/UiRect.h"

AnimatedPosition::AnimatedPosition(SceneObject& object) : object_(&object), rect_(object.Get<UiRect>()) {}

Vec3 AnimatedPosition::Get() const { return rect_ ? WithZ(rect_->AnchoredPosition()) : object_->LocalPosition(); }

void AnimatedPosition::Set(Vec3 position) const {
    if (rect_) {
        rect_->SetAnchoredPosition(Flat(position));
    } else {
        object_->SetLocalPosition(position);
    }
}
