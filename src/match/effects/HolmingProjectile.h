#pragma once

#include "engine/scene/Behaviour.h"

class Particles;
class TrailRibbon;

/// An orb of stolen life or mana, which flies to its target on an ever tighter curve and fades as it arrives.
class HolmingProjectile : public Behaviour {
public:
    Ref<Particles> ps;
    Ref<TrailRibbon> trail;
    Ref<SceneObject> target;
    float moveSpeed = 1;
    /// Degrees a second at first; it grows by half of that each second.
    float curveAmount = 0;
    /// How far it may aim beside the target, which adds to `hitDistance`.
    float offset = 0, hitDistance = 0.1f;
    bool isRandomRot = true;
    bool isHit = false;

    void StartFlying(Ref<SceneObject> targ);

    void Describe(Fields& fields) override;
    void OnActivate() override;
    void OnFrame() override;

private:
    void Arrive();

    Vec3 offsetVector_{0};
    float currentCurveAmount_ = 0;
    float startDist_ = 0;
};
