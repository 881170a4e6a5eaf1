/*
 * Places children in equal cells, line by line. PreferredSize and Arrange both count cells through
 * Span and CellsOn.
 */
#include "engine/ui/GridLayout.h"

#include "engine/scene/Fields.h"

REGISTER_BEHAVIOUR(GridLayout);

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    OPTIONAL_FIELDS(cell, spacing, columns, rows);
}

float GridLayout::PreferredSize(int axis) const {
    return padding.Total()[axis] + Span(axis, static_cast<int>(Items().size()));
}

void GridLayout::Arrange(int axis) {
    const std::vector<Ref<UiRect>> items = Items();
    const int count = static_cast<int>(items.size());
    const int lineAxis = rows > 0 ? kAxisY : kAxisX;
    const int perLine = CellsOn(lineAxis, count);
    const float span = Span(axis, count);
    const float start = AlignedEdge(axis, span);
    for (int i = 0; i < count; ++i) {
        const float offset = static_cast<float>(axis == lineAxis ? i % perLine : i / perLine) * (cell + spacing)[axis];
        items[i]->ImposeSize(axis, cell[axis]);
        // Offsets count from the top but edges from the bottom: with cells of 100, no spacing and
        // three rows, the first row starts at 300 - 0 - 100 = 200.
        items[i]->ImposeEdge(axis, start + (axis == kAxisX ? offset : span - offset - cell.y));
    }
}

int GridLayout::CellsOn(int axis, int count) const {
    constexpr float kSlack = 0.01f;
    int perLine = rows > 0 ? rows : columns;
    // The last cell needs no spacing after it, so one is added to the width: 320 with cells of 100
    // and spacing 10 gives 330 / 110 = 3.
    if (perLine <= 0) perLine = FloorToInt((Inside().Size().x + spacing.x + kSlack) / (cell.x + spacing.x));
    perLine = Clamp(perLine, 1, std::max(count, 1));
    // Rounds up: 7 items at 3 a line take 3 lines.
    return axis == (rows > 0 ? kAxisY : kAxisX) ? perLine : (count + perLine - 1) / perLine;
}

float GridLayout::Span(int axis, int count) const {
    return count > 0 ? static_cast<float>(CellsOn(axis, count)) * (cell + spacing)[axis] - spacing[axis] : 0;
}
