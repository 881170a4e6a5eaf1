#pragma once

#include <vector>

#include "engine/ui/UiBehaviour.h"

/// Places its active children that have a rectangle, in sibling order, whatever positions they were given.
/// Code that changes a setting calls `Layout::Invalidate` afterwards.
class LayoutGroup : public UiBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnActivate() override;
    void OnChildrenChanged() override;

    /// All widths are settled before any height, because wrapped text and grids are as tall as their width makes them.
    virtual float PreferredSize(int axis) const = 0;
    virtual void Arrange(int axis) = 0;

    Insets padding;
    /// Where the children sit when they leave room.
    Anchors align;

protected:
    std::vector<Ref<UiRect>> Items() const;
    Box Inside() const { return padding.Shrink(Rect()->LocalBox()); }
    /// The lower or left edge of something this long, aligned inside the padding.
    float AlignedEdge(int axis, float length) const;
};
