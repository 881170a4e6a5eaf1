/*
 * Turns about z to face the target each frame, and restarts the beam when the distance has changed
 * by more than the tolerance.
 */
#include "match/utility/KeepLookingAt.h"

#include "data/Utils.h"
#include "engine/Engine.h"
#include "engine/particles/Particles.h"

REGISTER_BEHAVIOUR(KeepLookingAt);

namespace {

/// A smaller change of distance leaves the beam as it is.
constexpr float kBeamTolerance = 2;

}  // namespace

void KeepLookingAt::Describe(Fields& fields) { OPTIONAL_FIELDS(target, offset, ps, distanceOnLifeTime); }

void KeepLookingAt::OnFrame() {
    if (!target) return;
    const Vec3 here = target->Parent() ? target->Parent()->ToLocal(Position()) : Position();
    const float previous = std::exchange(distance, Distance(here, target->LocalPosition()));
    Object()->SetEuler({0, 0, Utils::Get2DRotationToward(target->Position(), Position()) + offset});
    if (ps && std::abs(distance - previous) > kBeamTolerance) RestartBeam();
}

void KeepLookingAt::RestartBeam() const {
    // Lifetime is distance over speed: 50 units at 100 per second give half a second. Clearing
    // removes particles that still have the old lifetime.
    ps->SetStartLifetime(distance / distanceOnLifeTime);
    ps->Stop();
    ps->Clear();
    ps->Play();
}
