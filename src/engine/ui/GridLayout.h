#pragma once

#include "engine/ui/LayoutGroup.h"

/// Children in equal cells, row by row from the top left; column by column when `rows` is set.
class GridLayout final : public LayoutGroup {
public:
    GridLayout() { align = Anchors::At({0, 1}); }
    void Describe(Fields& fields) override;
    float PreferredSize(int axis) const override;
    void Arrange(int axis) override;

    Vec2 cell{100};
    Vec2 spacing{0};
    /// With neither set, a row holds as many cells as fit.
    int columns = 0;
    int rows = 0;

private:
    int CellsOn(int axis, int count) const;
    float Span(int axis, int count) const;
};
