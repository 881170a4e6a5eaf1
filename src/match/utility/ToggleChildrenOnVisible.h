#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

/// Switches objects on as its own renderer comes into a camera's view, and off as it leaves.
class ToggleChildrenOnVisible : public Behaviour {
public:
    std::vector<Ref<SceneObject>> toggleTargets;

    void Describe(Fields& fields) override;
    void OnLateFrame() override;

private:
    bool IsInView() const;

    bool wasInView = false;
};
