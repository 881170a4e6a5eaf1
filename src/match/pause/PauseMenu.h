#pragma once

#include "engine/scene/Behaviour.h"

class Toggle;

/// The graphics switches of the pause panel. They show the current settings each time the panel comes up.
class PauseMenu : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnActivate() override;

private:
    Ref<Toggle> tLightshaft, tDistortion, tLockfps, tGrass, tLeaf;
};
