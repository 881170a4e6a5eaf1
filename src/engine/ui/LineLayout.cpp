/*
 * Measures and places children in a row or column, one axis at a time. Along the line, children
 * without flex get their sizes first, then flexible ones share what is left, and each is placed
 * after the one before it. Across the line, each child is sized and aligned by itself.
 */
#include "engine/ui/LineLayout.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutHint.h"
#include "engine/ui/Text.h"

REGISTER_BEHAVIOUR(RowLayout);
REGISTER_BEHAVIOUR(ColumnLayout);

void LineLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    OPTIONAL_FIELDS(spacing, even);
}

float LineLayout::PreferredSize(int axis) const {
    const std::vector<Ref<UiRect>> items = Items();
    float sum = 0;
    float longest = 0;
    for (const Ref<UiRect>& item : items) {
        const float length = Layout::PreferredSize(*item, axis);
        sum += length;
        longest = std::max(longest, length);
    }
    if (axis != axis_) return padding.Total()[axis] + longest;
    // Equal shares must each hold the longest child: lengths 20 and 50 ask for 100 when even,
    // otherwise 70, plus gaps and padding.
    return padding.Total()[axis] + Gaps(items.size()) + (even ? longest * static_cast<float>(items.size()) : sum);
}

void LineLayout::Arrange(int axis) {
    if (axis == axis_) {
        ArrangeAlong();
    } else {
        ArrangeAcross(axis);
    }
}

void LineLayout::ArrangeAlong() {
    const std::vector<Ref<UiRect>> items = Items();
    // With `even`, every child counts as flexible, so this stays at the gaps alone.
    float fixed = Gaps(items.size());
    float allFlex = 0;
    for (const Ref<UiRect>& item : items) {
        allFlex += FlexOf(*item);
        if (FlexOf(*item) > 0) continue;
        item->ImposeSize(axis_, Layout::PreferredSize(*item, axis_));
        fixed += item->Size()[axis_];
    }
    if (axis_ == kAxisX) fixed -= NarrowTexts(items, fixed - Inside().Size().x);
    // Clamped, so flexible children in an overfull line get no length instead of a negative one.
    // With 300 inside, 100 fixed and flex 1 and 3, they get 50 and 150.
    const float spare = allFlex > 0 ? std::max(Inside().Size()[axis_] - fixed, 0.0f) : 0;
    const float start = AlignedEdge(axis_, fixed + spare);
    float used = 0;
    for (const Ref<UiRect>& item : items) {
        if (FlexOf(*item) > 0) item->ImposeSize(axis_, spare * FlexOf(*item) / allFlex);
        const float length = item->Size()[axis_];
        // Y points up, so a column counts down from its top. Heights 30 and 20 with spacing 10 put
        // the lower edges at 30 and 0 above the start.
        item->ImposeEdge(axis_, start + (axis_ == kAxisX ? used : fixed + spare - used - length));
        used += length + spacing;
    }
}

float LineLayout::NarrowTexts(const std::vector<Ref<UiRect>>& items, float excess) const {
    if (excess <= 0) return 0;
    const auto yields = [this](const Ref<UiRect>& item) {
        return item->Get<Text>() && item->IsAutoSized(kAxisX) && FlexOf(*item) == 0;
    };
    float width = 0;
    for (const Ref<UiRect>& item : items) width += yields(item) ? item->Width() : 0;
    // Texts that could not absorb the excess keep their widths, and the row overflows.
    if (width <= excess) return 0;
    for (const Ref<UiRect>& item : items) {
        // Each text gives in proportion to its width: for 60 and 40 with an excess of 25, the
        // factor 0.75 leaves 45 and 30.
        if (yields(item)) item->ImposeSize(kAxisX, item->Width() * (1 - excess / width));
    }
    return excess;
}

void LineLayout::ArrangeAcross(int axis) {
    for (const Ref<UiRect>& item : Items()) {
        // A size fitter wins over stretching anchors.
        const bool fills = item->GetAnchors().Stretches(axis) && !Layout::IsFitted(item->RawObject(), axis);
        item->ImposeSize(axis, fills ? Inside().Size()[axis] : Layout::PreferredSize(*item, axis));
        item->ImposeEdge(axis, AlignedEdge(axis, item->Size()[axis]));
    }
}

float LineLayout::FlexOf(const UiRect& item) const {
    if (even) return 1;
    const Ref<LayoutHint> hint = item.Get<LayoutHint>();
    return hint ? std::max(hint->flex, 0.0f) : 0;
}

float LineLayout::Gaps(size_t count) const { return count > 0 ? spacing * static_cast<float>(count - 1) : 0; }
