/*
 * Steers an object to its target, then lets its particles die out. StartFlying resets the flight
 * and measures its length; OnFrame turns, moves and fades the orb until Arrive sets isHit. After
 * that it waits for the last particle before switching off, or goes off at once if it has no
 * emitter.
 */
#include "match/effects/HolmingProjectile.h"

#include "engine/Engine.h"
#include "engine/particles/Particles.h"
#include "engine/render/TrailRibbon.h"

REGISTER_BEHAVIOUR(HolmingProjectile);

namespace {

constexpr float kTighteningRate = 0.5f;

}  // namespace

void HolmingProjectile::Describe(Fields& fields) {
    OPTIONAL_FIELDS(ps, trail, moveSpeed, curveAmount, offset, hitDistance, isRandomRot);
}

void HolmingProjectile::OnActivate() {
    if (trail) trail->Clear();
    if (ps) ps->Clear();
}

void HolmingProjectile::StartFlying(Ref<SceneObject> targ) {
    Random& random = Random::Cosmetic();
    target = std::move(targ);
    currentCurveAmount_ = curveAmount;
    if (ps) ps->Play();
    // The random facing makes the path a curve, since the orb must first turn towards its target.
    if (isRandomRot) Object()->SetEuler({360 * random.Value(), 360 * random.Value(), 0});
    isHit = false;
    if (offset > 0) offsetVector_ = {random.Float(-offset, offset), random.Float(-offset, offset), 0};
    startDist_ = Distance(Flat(Position()), Flat(target->Position()));
}

void HolmingProjectile::OnFrame() {
    if (isHit) {
        if (!ps || ps->ParticleCount() == 0) SetActive(false);
        return;
    }
    // A flight that has no target ends like one that has arrived.
    if (!target) return Arrive();
    // The aim may lie beside the target, so the offset widens the reach: with a hitDistance of 0.1
    // and an offset of 0.5, it arrives when closer than 0.6.
    const float left = Distance(Flat(Position()), Flat(target->Position())) - hitDistance - offset;
    if (left < 0) return Arrive();

    const float dt = Time::Delta();
    const Quat wanted = LookRotation(target->Position() + offsetVector_ - Position(), kForward);
    Object()->SetRotation(RotateTowards(Object()->Rotation(), wanted, currentCurveAmount_ * dt));
    Object()->Move(Object()->Forward() * dt * moveSpeed);
    if (ps && startDist_ > 0) ps->SetStartColor(ps->StartColor().WithAlpha(Clamp01(left / startDist_)));
    // A curveAmount of 90 turns at 90 degrees a second at first, 135 after one second and 180
    // after two, which keeps the orb from circling its target for good.
    currentCurveAmount_ += dt * curveAmount * kTighteningRate;
}

void HolmingProjectile::Arrive() {
    isHit = true;
    ps ? ps->Stop() : SetActive(false);
}
