#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

class ItemConsumable;
class Toggle;

/// The parts of one group of consumable items, for a screen to fill.
class ListItemChild : public Behaviour {
public:
    /// What the toggle unfolds.
    Ref<SceneObject> tableListItem;
    Ref<Toggle> toggle;
    std::vector<Ref<ItemConsumable>> itemChild;

    void Describe(Fields& fields) override;
};
