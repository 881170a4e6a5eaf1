#pragma once

#include <optional>

#include "engine/scene/Behaviour.h"

/// Lets a cape, a lock of hair or a tail trail the motion: its free end follows on a spring, and the object turns
/// to point at it, on top of whatever a clip does. Only the look is affected. A chain of them bends.
class SpringBone : public Behaviour {
public:
    /// The free end, in the object's own space.
    Vec2 tip{0, -0.5f};
    /// Swings a second; lower is limper.
    float frequency = 3;
    /// 1 comes to rest without a swing.
    float damping = 0.5f;
    float maxAngle = 50;
    /// Degrees of waving in a breeze.
    float flutter = 0;

    void Describe(Fields& fields) override;
    void OnActivate() override;
    void OnLateFrame() override;

private:
    void Follow(Vec2 target, float reach, float seconds);
    float TrailAngle() const;

    Quat posed_{1, 0, 0, 0};
    /// What this wrote last; any other rotation was put there by a clip.
    std::optional<Quat> written_;
    std::optional<Vec2> trailingTip_;
    Vec2 velocity_{0};
    float flutterPhase_ = 0;
};
