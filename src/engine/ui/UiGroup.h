#pragma once

#include "engine/ui/UiBehaviour.h"

/// Fades or disarms a whole subtree. The three settings are independent: an invisible group still takes touches.
class UiGroup final : public UiBehaviour {
public:
    void Describe(Fields& fields) override;
    /// A group needs no rectangle, so it can fade anything.
    void OnAssembled() override {}
    void Affect(UiContext& context) const override;

    float alpha = 1;
    /// Off: its controls swallow touches and do nothing.
    bool interactable = true;
    /// Off: touches pass through it.
    bool blocksTouches = true;
};
