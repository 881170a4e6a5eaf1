/*
 * Direction picks a flat vector from the parent's forward axis or its last movement, and
 * OnLateFrame turns it into a mirroring and a rise. Activation forgets the last place, so a jump
 * to a new start does not count as motion.
 */
#include "match/effects/Heading.h"

#include "engine/Engine.h"

REGISTER_BEHAVIOUR(Heading);

void Heading::Describe(Fields& fields) { OPTIONAL_FIELDS(turns, byMotion, depth); }

void Heading::OnActivate() {
    hasPlace_ = false;
    lastMotion_ = Vec2(0);
}

Vec2 Heading::Direction() {
    if (!turns) return Vec2(0);
    const SceneObject& parent = *Object()->Parent();
    const Vec2 place = Flat(parent.Position());
    // A parent that stands still keeps its last motion, so the art does not snap back.
    if (byMotion && hasPlace_ && !Near(place, lastPlace_)) lastMotion_ = place - lastPlace_;
    lastPlace_ = place;
    hasPlace_ = true;
    return Normalized(Near(lastMotion_, Vec2(0)) ? Flat(parent.Forward()) : lastMotion_);
}

void Heading::OnLateFrame() {
    constexpr float kLeastLean = 0.01f;
    const Vec2 direction = Direction();
    // The absolute x keeps the rise between -90 and 90: for (-1, 1) it is 45, and the 180 turn
    // does the rest.
    const float rise = std::atan2(direction.y, std::abs(direction.x)) * kRadiansToDegrees;
    Object()->SetEuler({0, direction.x < -kLeastLean ? 180 : 0, rise});
    SetPosition(WithZ(Flat(Object()->Parent()->Position()), depth));
}
