/*
 * Links a handle to a scroll view in both directions. Each late frame, the view's position and
 * visible share become the handle's anchors; a press or drag turns the finger's place on the bar
 * back into a position for the view.
 */
#include "engine/ui/ScrollBar.h"

#include "engine/scene/Fields.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiContext.h"
#include "engine/ui/UiQuery.h"

REGISTER_BEHAVIOUR(ScrollBar);

namespace {

constexpr float kLeastHandleShare = 0.1f;

}  // namespace

void ScrollBar::Describe(Fields& fields) {
    REQUIRED_FIELDS(handle_);
    OPTIONAL_FIELDS(view_);
}

void ScrollBar::OnAssembled() {
    UiBehaviour::OnAssembled();
    if (!view_) view_ = RawObject().GetInParents<ScrollView>();
}

void ScrollBar::OnLateFrame() {
    Anchors anchors = Anchors::Fill();
    anchors.min[Axis()] = HandleStart();
    // A visible share of 0.25 at position 1 puts the handle from 0.75 to 1.
    anchors.max[Axis()] = HandleStart() + HandleShare();
    if (anchors != handle_->GetAnchors()) handle_->SetAnchors(anchors);
}

void ScrollBar::Affect(UiContext& context) const {
    // Without a view, or when all content fits, the bar is transparent and lets touches through.
    if (view_ && view_->VisibleShare(Axis()) < 1) return;
    context.style.opacity = 0;
    context.blocksTouches = false;
}

void ScrollBar::OnPointerDown(const PointerEvent& event) {
    grip_ = ShareAt(event.position) - HandleStart();
    // A press beside the handle brings its middle to the finger.
    if (grip_ < 0 || grip_ > HandleShare()) grip_ = HandleShare() / 2;
    OnDrag(event);
}

void ScrollBar::OnDrag(const PointerEvent& event) {
    // The inverse of `HandleStart`: the handle's start can travel only over what its own length
    // leaves.
    view_->SetNormalizedOn(Axis(), InverseLerp(0, 1 - HandleShare(), ShareAt(event.position) - grip_));
}

int ScrollBar::Axis() const { return Rect()->Width() > Rect()->Height() ? kAxisX : kAxisY; }

float ScrollBar::HandleShare() const { return std::max(view_->VisibleShare(Axis()), kLeastHandleShare); }

float ScrollBar::HandleStart() const { return view_->NormalizedPosition()[Axis()] * (1 - HandleShare()); }

float ScrollBar::ShareAt(Vec2 screenPoint) const {
    const Box bar = Rect()->LocalBox();
    return InverseLerp(bar.min[Axis()], bar.max[Axis()], UiQuery::ToLocal(RawObject(), screenPoint)[Axis()]);
}
