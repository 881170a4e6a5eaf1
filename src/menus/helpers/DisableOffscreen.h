#pragma once

#include "engine/scene/Behaviour.h"

/// Switches a target off while its own object is too far outside the menus' canvas for the target to be seen.
class DisableOffscreen : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    /// By default the first child.
    Ref<SceneObject> target;
    Vec2 halfSize{0};
    Vec3 lastPos{0};
};
