/*
 * Keeps a target angular velocity of the same size on each axis, with random signs, and at random
 * intervals flips the sign of one axis. The velocity that SpinningBody applies follows this target
 * gradually.
 */
#include "menus/decor/RandomSpin2.h"

#include "engine/Engine.h"

REGISTER_BEHAVIOUR(RandomSpin2);

namespace {

constexpr Vec3 kStartingEuler{90, 90, 90};

}  // namespace

void RandomSpin2::Describe(Fields& fields) { OPTIONAL_FIELDS(interval, aVel, defaultLerpSpeed); }

void RandomSpin2::OnActivate() {
    Object()->SetLocalEuler(kStartingEuler);
    angularVelocity = direction = Vec3{RandomPosNeg(aVel), RandomPosNeg(aVel), RandomPosNeg(aVel)};
}

void RandomSpin2::OnFrame() {
    // The interval starts at 0, so the very first frame flips an axis and draws the first real
    // interval.
    if (currentInterval > 0) {
        currentInterval -= Time::Delta();
    } else {
        ChangeDirection();
    }
    angularVelocity = Lerp(angularVelocity, direction, Time::Delta() * defaultLerpSpeed);
}

float RandomSpin2::RandomPosNeg(float absValue) { return Random::Cosmetic().Value() <= 0.5f ? -absValue : absValue; }

void RandomSpin2::ChangeDirection() {
    currentInterval = Random::Cosmetic().Float(interval.x, interval.y);
    direction[Random::Cosmetic().Int(0, Vec3::length())] *= -1;
}
