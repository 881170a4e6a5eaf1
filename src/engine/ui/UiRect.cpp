/*
 * Works out a rectangle from its parent's box, its anchors, pivot and extra size, and keeps the
 * object's local position in step. Assemble fills in defaults once, on assembly or from the first
 * setter that needs it. Changes of shape then go to Refresh, which moves the anchor point,
 * recomputes the size and passes on to descendants only if the local box changed. Layouts can
 * impose a length over the rectangle's own, which stays stored beneath it.
 */
#include "engine/ui/UiRect.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiContext.h"

REGISTER_BEHAVIOUR(UiRect);

void UiRect::Describe(Fields& fields) {
    OPTIONAL_FIELDS(anchor_, pivot_, size_, pos_, inset_, round_, onSizeChanged);
    // Not for templates to set: a copy needs it to tell its anchored position from its local one.
    OPTIONAL_FIELDS(anchorPoint_);
}

void UiRect::OnAssembled() {
    Assemble();
    Refresh();
}

// Setters call this too, because another component's assembly may come before this one's.
void UiRect::Assemble() {
    if (std::exchange(assembled_, true)) return;
    // With nothing given, the rectangle fills its parent; a size alone means default anchors.
    if (!anchor_) anchor_ = size_ ? Anchors{} : Anchors::Fill();
    if (!pivot_) pivot_ = Anchors::At(anchor_->Centre());
    if (!size_) size_ = Vec2(0);
    // The anchor point may be out of date here. That is harmless, since Refresh later keeps the
    // anchored offset while it moves the point.
    MoveTo(AnchoredPosition() + std::exchange(pos_, std::nullopt).value_or(Vec2(0)));
    if (inset_) ApplyInset(*std::exchange(inset_, std::nullopt));
}

void UiRect::ApplyInset(const Insets& inset) {
    // On a stretched axis the insets shrink the size: 10 left and 30 right in a parent 100 wide
    // give a width of 60 and, with a central pivot, an offset of 10 - 0.5 * 40 = -10. On a fixed
    // axis the size stays and the anchor sets the weight: at the left edge the offset is 10, at
    // the right edge -30.
    const Vec2 share = glm::mix(anchor_->min, anchor_->max, Pivot());
    Vec2 weight = share;
    for (const int axis : {kAxisX, kAxisY}) {
        if (!anchor_->Stretches(axis)) continue;
        weight[axis] = Pivot()[axis];
        (*size_)[axis] -= inset.Total()[axis];
    }
    MoveTo(AnchoredPosition() + Vec2(inset.left, inset.bottom) - weight * inset.Total());
}

void UiRect::OnActivate() { Refresh(); }

void UiRect::OnParentChanged() {
    if (!assembled_) return;
    // Lengths imposed under the old parent do not hold under the new one.
    imposed_[kAxisX] = imposed_[kAxisY] = std::nullopt;
    // A move that kept the world placement has rewritten the local position, which then holds over the anchored one.
    if (AnchoredPosition() != anchored_) anchorPoint_ = FindAnchorPoint();
    // If the anchor point was just renewed, Refresh finds it unchanged and leaves the object in
    // place. Otherwise it carries the anchored offset over to the new parent.
    Refresh();
}

void UiRect::OnChildrenChanged() {
    // A new child without a rectangle has nothing that would tell its descendants of their new parent.
    const auto& children = RawObject().RawChildren();
    if (assembled_ && !children.empty() && !children.back()->Get<UiRect>()) RefreshBelow(*children.back());
}

void UiRect::SetSize(Vec2 size) { SetExtraSize(size - AnchorSpan()); }

void UiRect::SetSizeOn(int axis, float length) {
    Assemble();
    // Stored relative to the span: a length of 150 across a stretched 200 is kept as -50.
    const float extra = length - AnchorSpan()[axis];
    // An equal length must still go through when one is imposed, because setting a length lifts
    // the override.
    if ((*size_)[axis] == extra && !imposed_[axis]) return;
    (*size_)[axis] = extra;
    imposed_[axis].reset();
    Refresh();
    // Refresh invalidates the layout only when the box changes. Replacing an imposed length by an
    // equal own one leaves the box alone but alters OwnSize.
    Layout::Invalidate(RawObject());
}

Vec2 UiRect::ExtraSize() const {
    Vec2 extra = size_.value_or(Vec2(0));
    for (const int axis : {kAxisX, kAxisY}) {
        if (imposed_[axis]) extra[axis] = *imposed_[axis] - AnchorSpan()[axis];
    }
    return extra;
}

void UiRect::SetExtraSize(Vec2 size) {
    Assemble();
    const Vec2 before = ExtraSize();
    for (const int axis : {kAxisX, kAxisY}) {
        // Compared with the size in effect, so an axis that the caller leaves as it was keeps its
        // imposed length.
        if (size[axis] == before[axis]) continue;
        (*size_)[axis] = size[axis];
        imposed_[axis].reset();
    }
    Refresh();
}

Vec2 UiRect::AnchoredPosition() const {
    const Vec2 local = Flat(RawObject().LocalPosition());
    // If the local position is still what MoveTo wrote, the stored offset is returned exactly.
    // Otherwise someone moved the object directly, and the offset is derived from where it is now.
    return local == anchorPoint_ + anchored_ ? anchored_ : local - anchorPoint_;
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    Assemble();
    // No Refresh is needed: descendants depend on the local box, which does not change with
    // position.
    MoveTo(position);
    if (Layout::IsPlacedByGroup(RawObject())) Layout::Invalidate(RawObject());
}

void UiRect::SetAnchors(Anchors anchors) {
    Assemble();
    anchor_ = anchors;
    Refresh();
}

void UiRect::SetPivot(Vec2 pivot) {
    Assemble();
    pivot_ = Anchors::At(pivot);
    Refresh();
}

Insets UiRect::GetInsets() const {
    // Undoes SetInsets: with a central pivot, offset -10 and extra size -40 give low = -10 + 20 =
    // 10 and high = -(10 - 40) = 30.
    const Vec2 low = AnchoredPosition() - Pivot() * ExtraSize();
    const Vec2 high = -(low + ExtraSize());
    return {.left = low.x, .top = high.y, .right = high.x, .bottom = low.y};
}

void UiRect::SetInsets(const Insets& insets) {
    SetExtraSize(-insets.Total());
    SetAnchoredPosition(Vec2(insets.left, insets.bottom) - Pivot() * insets.Total());
}

Box UiRect::ParentBox() const {
    const SceneObject* parent = RawObject().RawParent();
    // Looks past ancestors without a rectangle to the nearest that has one.
    const Ref<UiRect> rect = parent ? parent->GetInParents<UiRect>() : nullptr;
    return rect ? rect->LocalBox() : Box{};
}

Box UiRect::WorldBox() const { return TransformBox(RawObject().WorldMatrix(), LocalBox()); }

bool UiRect::Covers(Vec2 localPoint) const {
    const Box box = LocalBox();
    // Turning away empty rectangles here also keeps the ellipse test from dividing by zero.
    if (actualSize_.x <= 0 || actualSize_.y <= 0 || !box.Contains(localPoint)) return false;
    // Scaled by the half-sizes, the ellipse becomes a unit circle: the corner (100, 50) of a
    // centred 200 by 100 box has length 1.41 and is outside.
    return !round_ || Length((localPoint - box.Centre()) / box.Extents()) <= 1;
}

bool UiRect::IsAutoSized(int axis) const { return GetAnchors().Stretches(axis) || OwnSize(axis) == 0; }

void UiRect::ImposeSize(int axis, std::optional<float> length) {
    if (std::exchange(imposed_[axis], length) != length) Refresh();
}

void UiRect::ImposeEdge(int axis, float edge) {
    Vec2 position = AnchoredPosition();
    // Solves anchor point + offset + box minimum = edge. For edge 20, minimum -50 and anchor point
    // 30 the offset is 40, so the pivot lies at 70.
    position[axis] = edge - LocalBox().min[axis] - anchorPoint_[axis];
    MoveTo(position);
}

Vec2 UiRect::AnchorSpan() const { return (GetAnchors().max - GetAnchors().min) * ParentBox().Size(); }

Vec2 UiRect::FindAnchorPoint() const {
    const Box parent = ParentBox();
    const Anchors anchors = GetAnchors();
    return parent.min + parent.Size() * (anchors.min + (anchors.max - anchors.min) * Pivot());
}

void UiRect::Refresh() {
    if (!assembled_) return;
    // Must be read before the anchor point is replaced, since the offset is measured from it.
    const Vec2 anchored = AnchoredPosition();
    if (const Vec2 point = FindAnchorPoint(); std::exchange(anchorPoint_, point) != point) MoveTo(anchored);

    const Vec2 own = AnchorSpan() + *size_;
    // An imposed length wins over the rectangle's own, and insets wider than the parent give zero,
    // not a negative size.
    const Vec2 size = glm::max(Vec2(imposed_[kAxisX].value_or(own.x), imposed_[kAxisY].value_or(own.y)), 0.0f);
    const bool resized = std::exchange(actualSize_, size) != size;
    // Ends the cascade where nothing changed. It compares boxes, not sizes, because a new pivot
    // shifts the box under the children at the same size.
    if (std::exchange(lastBox_, LocalBox()) == LocalBox()) return;
    RefreshBelow(RawObject());
    Layout::Invalidate(RawObject());
    // Comes last, so listeners find the descendants already refreshed; a change of pivot alone
    // does not raise it.
    if (resized) onSizeChanged.Emit();
}

void UiRect::MoveTo(Vec2 anchoredPosition) {
    // Both are written together, because AnchoredPosition tells a foreign move by their
    // disagreement. Depth is kept.
    anchored_ = anchoredPosition;
    RawObject().SetLocalPosition(WithZ(anchorPoint_ + anchored_, RawObject().LocalPosition().z));
}

void UiRect::RefreshBelow(const SceneObject& object) {
    for (const Ref<SceneObject>& child : object.Children()) {
        if (!child) continue;
        if (const Ref<UiRect> rect = child->Get<UiRect>()) {
            // This goes on to its own descendants if its box changes, so the walk recurses only
            // through children without a rectangle.
            rect->Refresh();
        } else {
            RefreshBelow(*child);
        }
    }
}
