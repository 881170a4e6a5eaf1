#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

class Toggle;

/// Of the toggles below it, at most one is on. A toggle belongs to the nearest group above it.
class ToggleGroup final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    std::vector<Ref<Toggle>> Toggles() const;

    /// Lets a click turn off the one that is on.
    bool allowNone = false;
};
