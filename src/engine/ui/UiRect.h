#pragma once

#include <optional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Signal.h"
#include "engine/ui/Anchors.h"

/// Gives an object a rectangle that is anchored to its parent's. The object's position is the rectangle's pivot, and
/// may be read and written as any object's. Every change reaches the descendants at once, active or not.
/// An object without a rectangle passes its parent's on to its children.
class UiRect final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnAssembled() override;
    void OnActivate() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

    Vec2 Size() const { return actualSize_; }
    float Width() const { return actualSize_.x; }
    float Height() const { return actualSize_.y; }
    /// These keep the anchors and the pivot's place.
    void SetSize(Vec2 size);
    void SetSizeOn(int axis, float length);
    void SetWidth(float width) { SetSizeOn(kAxisX, width); }
    void SetHeight(float height) { SetSizeOn(kAxisY, height); }
    /// The size beyond the span of the anchors: the size itself on an axis that does not stretch.
    Vec2 ExtraSize() const;
    void SetExtraSize(Vec2 size);

    /// The pivot's offset from the anchor.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// These two keep the anchored position and the extra size.
    void SetAnchors(Anchors anchors);
    void SetPivot(Vec2 pivot);
    Anchors GetAnchors() const { return anchor_.value_or(Anchors{}); }
    Vec2 Pivot() const { return pivot_.value_or(GetAnchors()).Centre(); }
    /// How far each edge lies inside its anchor.
    Insets GetInsets() const;
    void SetInsets(const Insets& insets);

    /// In the object's own space, whose origin is the pivot.
    Box LocalBox() const { return {-Pivot() * actualSize_, (1.0f - Pivot()) * actualSize_}; }
    /// What the anchors refer to, in the parent's space.
    Box ParentBox() const;
    Box WorldBox() const;
    /// Whether a point of the object's own space is inside; of the inscribed ellipse for a `round` rectangle.
    bool Covers(Vec2 localPoint) const;

    /// Whether a row or column chooses the length on this axis: it stretches, or none was given.
    bool IsAutoSized(int axis) const;
    /// The length that it was given, whatever a layout has imposed since.
    float OwnSize(int axis) const { return size_.value_or(Vec2(0))[axis]; }
    /// For layouts: overrides the length on an axis without forgetting the rectangle's own; none lifts that.
    void ImposeSize(int axis, std::optional<float> length);
    /// For layouts: puts the lower or left edge at this coordinate of the parent's space.
    void ImposeEdge(int axis, float edge);

    Signal<> onSizeChanged;

private:
    void Assemble();
    void ApplyInset(const Insets& inset);
    Vec2 AnchorSpan() const;
    Vec2 FindAnchorPoint() const;
    void Refresh();
    void MoveTo(Vec2 anchoredPosition);
    static void RefreshBelow(const SceneObject& object);

    std::optional<Anchors> anchor_;
    std::optional<Anchors> pivot_;
    std::optional<Vec2> size_;
    /// What a template says of the place; spent on assembly, so that a copy does not apply it again.
    std::optional<Vec2> pos_;
    std::optional<Insets> inset_;
    bool round_ = false;

    /// Where the anchor lay in the parent's space at the last refresh.
    Vec2 anchorPoint_{0};
    /// The last anchored position written, which subtraction would not give back exactly.
    Vec2 anchored_{0};
    Vec2 actualSize_{0};
    Box lastBox_;
    std::optional<float> imposed_[2];
    bool assembled_ = false;
};
