/*
 * Reports changes that call for new layout, and gives derived groups their list of children and
 * the alignment they share.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Layout.h"

void LayoutGroup::Describe(Fields& fields) { OPTIONAL_FIELDS(padding, align); }

void LayoutGroup::OnActivate() { Layout::Invalidate(RawObject()); }

void LayoutGroup::OnChildrenChanged() { Layout::Invalidate(RawObject()); }

std::vector<Ref<UiRect>> LayoutGroup::Items() const {
    std::vector<Ref<UiRect>> items;
    for (const auto& child : RawObject().RawChildren()) {
        if (!child->IsActiveSelf() || !Layout::IsPlacedByGroup(*child)) continue;
        if (Ref<UiRect> rect = child->Get<UiRect>()) items.push_back(std::move(rect));
    }
    return items;
}

// Negative spare room makes the children overflow by the same proportion. Inside 10 to 110, a
// length of 40 centred starts at 10 + 60 * 0.5 = 40.
float LayoutGroup::AlignedEdge(int axis, float length) const {
    const Box inside = Inside();
    return inside.min[axis] + (inside.Size()[axis] - length) * align.Centre()[axis];
}
