#pragma once

#include "engine/scene/Behaviour.h"

class Particles;

/// Turns its object towards a target, and can stretch a beam of particles to reach it.
class KeepLookingAt : public Behaviour {
public:
    Ref<SceneObject> target;
    /// Degrees added to the direction.
    float offset = 0;
    Ref<Particles> ps;
    /// How far the particles fly in a second.
    float distanceOnLifeTime = 100;
    /// To the target, in the space of the target's parent.
    float distance = 0;

    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    void RestartBeam() const;
};
