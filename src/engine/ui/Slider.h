#pragma once

#include "engine/ui/Control.h"

class Image;

/// A number picked along a track: the parent of its handle, or else its own rectangle.
class Slider final : public Control, public DragHandler {
public:
    Slider() { DropPressedLook(); }
    void Describe(Fields& fields) override;
    void OnAssembled() override;
    void OnPointerDown(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const PointerEvent& event) override;

    float Value() const { return value_; }
    /// Clamps to the range, and raises `onChanged` on a real change.
    void SetValue(float value);
    void SetValueSilently(float value);
    void SetRange(float min, float max);

    Signal<float> onChanged;

private:
    void Follow(Vec2 screenPoint);
    int Axis() const { return vertical_ ? kAxisY : kAxisX; }

    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
    bool whole_ = false;
    bool vertical_ = false;
    Ref<Image> fill_;
    Ref<UiRect> handle_;
};
