/*
 * Keeps a number between min_ and max_ and mirrors it in the fill and the handle. Presses and
 * drags pass through Follow to SetValue, and the setters all end in SetValueSilently, which clamps
 * and redraws.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiQuery.h"

REGISTER_BEHAVIOUR(Slider);

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    OPTIONAL_FIELDS(value_, min_, max_, whole_, vertical_, fill_, handle_, onChanged);
    ACTIONS(SetValue);
}

void Slider::OnAssembled() {
    Control::OnAssembled();
    // Until the handle is assembled, GetAnchors gives a default where none was set, and SetAnchors
    // would make that permanent.
    if (handle_) handle_->OnAssembled();
    SetValueSilently(value_);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    Follow(event.position);
}

void Slider::OnDrag(const PointerEvent& event) { Follow(event.position); }

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueSilently(value);
    if (value_ != before) onChanged.Emit(value_);
}

void Slider::SetValueSilently(float value) {
    value_ = std::isnan(value) ? min_ : Clamp(whole_ ? Round(value) : value, min_, max_);
    const float share = InverseLerp(min_, max_, value_);
    if (fill_) fill_->SetFill(share);
    if (!handle_) return;
    Anchors anchors = handle_->GetAnchors();
    anchors.min[Axis()] = anchors.max[Axis()] = share;
    handle_->SetAnchors(anchors);
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    // Needed even when the value still fits: 5 stays 5 as 0..10 becomes 0..20, but its share drops
    // from 0.5 to 0.25.
    SetValue(value_);
}

void Slider::Follow(Vec2 screenPoint) {
    if (!IsUsable()) return;
    // Track and point must share one space. On a track from -100 to 100, a point at 40 has share
    // 0.7, which is 7 in a range of 0..10.
    const Box track = handle_ ? handle_->ParentBox() : Rect()->LocalBox();
    const Vec2 point = UiQuery::ToLocal(handle_ ? *handle_->Object()->Parent() : RawObject(), screenPoint);
    SetValue(Lerp(min_, max_, InverseLerp(track.min[Axis()], track.max[Axis()], point[Axis()])));
}
