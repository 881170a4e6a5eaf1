#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiBehaviour.h"

class ScrollView;

/// Shows and sets a scroll view's position along the bar's longer side. It vanishes while everything fits.
class ScrollBar final : public UiBehaviour, public PressHandler, public DragHandler {
public:
    void Describe(Fields& fields) override;
    void OnAssembled() override;
    void OnLateFrame() override;
    void Affect(UiContext& context) const override;
    void OnPointerDown(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const PointerEvent& event) override;

private:
    int Axis() const;
    float HandleShare() const;
    float HandleStart() const;
    float ShareAt(Vec2 screenPoint) const;

    Ref<ScrollView> view_;
    Ref<UiRect> handle_;
    /// From the handle's start to the finger, as a share of the bar.
    float grip_ = 0;
};
