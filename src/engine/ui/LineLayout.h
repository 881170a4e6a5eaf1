#pragma once

#include "engine/ui/LayoutGroup.h"

/// Children one after another. A child keeps a length that it was given; along the line it otherwise takes that of its
/// content, and across the line it fills the group if it stretches.
class LineLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    float PreferredSize(int axis) const override;
    void Arrange(int axis) override;

    float spacing = 0;
    /// Gives every child an equal share of the line.
    bool even = false;

protected:
    LineLayout(int axis, Vec2 defaultAlign) : axis_(axis) { align = Anchors::At(defaultAlign); }

private:
    void ArrangeAlong();
    /// Takes what an overfull row has too much from the texts that size themselves; returns how much it took.
    float NarrowTexts(const std::vector<Ref<UiRect>>& items, float excess) const;
    void ArrangeAcross(int axis);
    float FlexOf(const UiRect& item) const;
    float Gaps(size_t count) const;

    int axis_;
};

/// Left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(kAxisX, {0, 0.5f}) {}
};

/// Top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(kAxisY, {0.5f, 1}) {}
};
