#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

/// Lets a key press the nearest pointer events at or above its object, whenever a finger could.
class KeyShortcut : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    std::string key;
};
