/*
 * Feeds random pushes into the angular velocity that SpinningBody turns into rotation: a whole one
 * at the start, then one scaled by each frame's length.
 */
#include "menus/decor/RandomSpin.h"

#include "engine/Engine.h"

REGISTER_BEHAVIOUR(RandomSpin);

void RandomSpin::Describe(Fields& fields) { OPTIONAL_FIELDS(maxAVel); }

void RandomSpin::OnFrame() { Push(Time::Delta()); }

void RandomSpin::Push(float share) {
    Random& random = Random::Cosmetic();
    const Vec3 push{random.Value(), random.Value(), random.Value()};
    angularVelocity = glm::clamp(angularVelocity + push * share * maxAVel, -maxAVel, maxAVel);
}
