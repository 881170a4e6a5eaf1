/*
 * Poses a two-bone limb by the law of cosines: the distance to the goal gives the bend of the
 * middle joint, and the goal's direction then gives the swing of the upper one.
 */
#include "engine/animation/Limb.h"

namespace {

float Heading(Vec2 direction) { return std::atan2(direction.y, direction.x); }

Quat Turn(float radians) { return AngleAxis(radians * kRadiansToDegrees, kForward); }

}  // namespace

Limb::Limb(Ref<SceneObject> upper, Ref<SceneObject> lower, Ref<SceneObject> end)
    : upper_(std::move(upper)),
      lower_(std::move(lower)),
      end_(std::move(end)),
      restGoal_(Flat(upper_->Parent()->LocalPosition() + upper_->LocalPosition() + lower_->LocalPosition() +
                     end_->LocalPosition())) {}

void Limb::Reach(Vec2 offset, float degrees) const {
    if (!upper_ || !lower_ || !end_) return;
    const Ref<SceneObject> base = upper_->Parent();
    const Quat intoBase = glm::inverse(base->LocalRotation());
    // Moves the goal into the base's space and measures it from the upper joint.
    const Vec2 span = Flat(intoBase * (WithZ(restGoal_ + offset) - base->LocalPosition()) - upper_->LocalPosition());
    const float upperLength = glm::length(Flat(lower_->LocalPosition()));
    const float lowerLength = glm::length(Flat(end_->LocalPosition()));
    if (upperLength * lowerLength <= 0) return;

    const float excess = Dot(span, span) - upperLength * upperLength - lowerLength * lowerLength;
    // With both lengths 1 and a goal at (1, 1), excess is 0 and the bend 90 degrees. A goal out of
    // reach is clamped to a bend of 0, a straight limb.
    const float bend = std::acos(Clamp(excess / (2 * upperLength * lowerLength), -1.0f, 1.0f));
    const Vec2 bentEnd(upperLength + lowerLength * std::cos(bend), lowerLength * std::sin(bend));
    const float swing = Heading(span) - Heading(Flat(lower_->LocalPosition())) - Heading(bentEnd);
    upper_->SetLocalRotation(Turn(swing));
    lower_->SetLocalRotation(Turn(bend));
    // Undoes the turns of the base and both bones, so the end keeps its angle.
    end_->SetLocalRotation(intoBase * Turn(-swing - bend) * AngleAxis(degrees, kForward));
}
