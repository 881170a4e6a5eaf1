#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

/// Switches other objects on and off together with its own.
class DisableChildren : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnActivate() override { SwitchAll(true); }
    void OnDeactivate() override { SwitchAll(false); }

private:
    void SwitchAll(bool active) const;

    std::vector<Ref<SceneObject>> children;
};
