#pragma once

#include <vector>

#include "engine/core/Countdown.h"
#include "engine/scene/Behaviour.h"

class TrailRibbon;

/// The trail of a melee swing, which follows a point of the body.
class EffectSlash : public Behaviour {
public:
    /// With a `lifeTime` of -1 it stays until `Hide`. It then lingers in place for `hideDelay`.
    float lifeTime = -1, hideDelay = 0;
    Countdown currentLifeTime, currentHideDelay;
    Ref<SceneObject> followTarget;
    bool isFollowing = false;
    std::vector<Ref<TrailRibbon>> trailRenderers;

    void Show();
    void StopFollowing() { isFollowing = false; }
    void Hide();
    void ActualHide();

    void Describe(Fields& fields) override;
    void OnFrame() override;
};
