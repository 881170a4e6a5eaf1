/*
 * Moves an object in world space or through a cached AnimatedPosition, counting values from an
 * origin that is zero unless relative is set.
 */
#include "engine/animation/TweenPosition.h"

#include "engine/scene/Fields.h"

REGISTER_BEHAVIOUR(TweenPosition);

Vec3 TweenPosition::Value() const { return Current() - Origin(); }

void TweenPosition::SetValue(Vec3 value) {
    const Vec3 position = Origin() + value;
    if (worldSpace) {
        SetPosition(position);
    } else {
        Target().Set(position);
    }
}

Vec3 TweenPosition::Current() const { return worldSpace ? Position() : Target().Get(); }

Vec3 TweenPosition::Origin() const {
    if (!relative) return Vec3(0);
    // Taken at the first read or write and then kept: an object first seen at x 5 and given 2 goes
    // to 7 on every run.
    if (!origin_) origin_ = Current();
    return *origin_;
}

const AnimatedPosition& TweenPosition::Target() const {
    if (!target_) target_.emplace(RawObject());
    return *target_;
}

void TweenPosition::Describe(Fields& fields) {
    Tween::Describe(fields);
    OPTIONAL_FIELDS(from, to, worldSpace, relative);
}
