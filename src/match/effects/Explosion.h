#pragma once

#include <vector>

#include "match/effects/AutoShakeCam.h"

class AttackBox;
class TweenScale;

/// The burst of a hit or of a sonic blast, which shows more of itself the stronger the attack was.
class Explosion : public AutoShakeCam {
public:
    /// One for each step of power.
    std::vector<Ref<SceneObject>> lines;
    /// From the hit point, for each unit of power.
    Vec3 hitOffset{0};
    /// Shown only with the distortion setting.
    Ref<SceneObject> effectDistortion;
    Ref<TweenScale> twnScale_atkBox;
    Ref<AttackBox> atkBox;

    Explosion();
    void EnableLines();

    void Describe(Fields& fields) override;
    void OnActivate() override;
};
