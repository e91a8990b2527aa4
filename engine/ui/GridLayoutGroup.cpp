/*
 * Lays children out in a grid of equal cells. Columns decides the column count from the constraint
 * or the available width, and both PreferredSize and SetLayout derive the rows from it, so the
 * size asked for and the placement agree. Children's own preferred sizes play no part.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

int GridLayoutGroup::Columns(int count) const {
    if (count <= 0) return 1;
    switch (constraint) {
        case Constraint::FixedColumnCount:
            return std::max(constraintCount, 1);
        case Constraint::FixedRowCount: {
            const int rows = std::max(constraintCount, 1);
            // Integer division rounded up: 7 children in 3 rows give (7 + 2) / 3 = 3 columns.
            return std::max((count + rows - 1) / rows, 1);
        }
        case Constraint::Flexible:
            break;
    }
    const float width =
        RectTransform::Of(gameObject()).rect().width - static_cast<float>(padding.horizontal());
    // n cells need n - 1 gaps, so one extra gap is added to the width before dividing: width 320,
    // cell 100, gap 10 gives 330 / 110 = 3. The small term keeps an exact fit from rounding down
    // to one column fewer.
    const int fit = static_cast<int>(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x)));
    // At least one column even when no cell fits; count is positive here, so the clamp bounds are
    // in order.
    return std::clamp(fit, 1, count);
}

Vector2 GridLayoutGroup::PreferredSize() {
    const int count = static_cast<int>(LayoutChildren().size());
    const int columns = Columns(count);
    const int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    // Two children under a fixed count of 5 take the width of two cells, not five.
    const int shownColumns = std::min(columns, count);
    auto extent = [](int n, float cell, float gap) { return n <= 0 ? 0.f : n * cell + (n - 1) * gap; };
    return {extent(shownColumns, cellSize.x, spacing.x) + static_cast<float>(padding.horizontal()),
            extent(rows, cellSize.y, spacing.y) + static_cast<float>(padding.vertical())};
}

void GridLayoutGroup::SetLayout() {
    const auto children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    const int columns = Columns(count);
    const int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    const Vector2 area =
        RectTransform::Of(gameObject()).rect().size() -
        Vector2(static_cast<float>(padding.horizontal()), static_cast<float>(padding.vertical()));
    const int shownColumns = std::min(columns, count);
    const Vector2 used(shownColumns * cellSize.x + std::max(shownColumns - 1, 0) * spacing.x,
                       rows * cellSize.y + std::max(rows - 1, 0) * spacing.y);
    const Vector2 align = AlignmentFraction();
    // The difference goes negative when the cells overflow, so centred content then sticks out
    // equally on both sides.
    const float startX = static_cast<float>(padding.left) + (area.x - used.x) * align.x;
    const float startY = static_cast<float>(padding.top) + (area.y - used.y) * align.y;
    for (int i = 0; i < count; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        Place(*children[static_cast<size_t>(i)], startX + column * (cellSize.x + spacing.x),
              startY + row * (cellSize.y + spacing.y), cellSize);
    }
}

}  // namespace engine
