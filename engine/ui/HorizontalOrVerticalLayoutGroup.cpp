/*
 * Lays children out along one axis, with the same code serving rows and columns by indexing
 * vectors with `main` and `cross` (0 is x, 1 is y). PreferredSize sums sizes along the main axis
 * and takes the largest across it. SetLayout first gathers sizes, then hands out the free space,
 * and only then places the children, because the share of each depends on the total.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() {
    const int main = isVertical ? 1 : 0;
    const int cross = 1 - main;
    Vector2 total;
    const auto children = LayoutChildren();
    for (RectTransform* c : children) {
        const Vector2 s = PreferredSizeOf(*c);
        total[main] += s[main];
        total[cross] = std::max(total[cross], s[cross]);
    }
    // The empty check matters: size() is unsigned, so size() - 1 would wrap to a huge gap count.
    if (!children.empty()) total[main] += spacing * static_cast<float>(children.size() - 1);
    return total + Vector2(static_cast<float>(padding.horizontal()), static_cast<float>(padding.vertical()));
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    auto children = LayoutChildren();
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    const int main = isVertical ? 1 : 0;
    const int cross = 1 - main;
    const Vector2 area =
        RectTransform::Of(gameObject()).rect().size() -
        Vector2(static_cast<float>(padding.horizontal()), static_cast<float>(padding.vertical()));
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};

    std::vector<Vector2> sizes;
    float used = 0.f;
    for (RectTransform* c : children) {
        Vector2 s = PreferredSizeOf(*c);
        if (control[cross] && expand[cross]) s[cross] = area[cross];
        sizes.push_back(s);
        used += s[main];
    }
    if (!children.empty()) used += spacing * static_cast<float>(children.size() - 1);
    // Overflowing content counts as no free space, so children are never shrunk and start at the
    // leading padding.
    float free = std::max(area[main] - used, 0.f);
    if (expand[main] && !children.empty()) {
        const float share = free / static_cast<float>(children.size());
        for (Vector2& s : sizes) {
            if (control[main]) s[main] += share;
        }
        // The children have absorbed the space, so none is left for alignment to shift them by.
        if (control[main]) free = 0.f;
    }
    const Vector2 align = AlignmentFraction();
    float cursor = (main == 0 ? static_cast<float>(padding.left) : static_cast<float>(padding.top)) +
                   (expand[main] && !control[main] ? 0.f : free * align[main]);
    // Without size control, expansion widens the gaps instead: 60 free pixels among 3 children add
    // 30 to each of the 2 gaps, where controlled children would each grow by 20. A single child
    // has no gap to widen, which also avoids dividing by zero.
    const float gap = expand[main] && !control[main] && children.size() > 1
                          ? spacing + free / static_cast<float>(children.size() - 1)
                          : spacing;
    for (size_t i = 0; i < children.size(); ++i) {
        const Vector2 s = sizes[i];
        const float crossStart =
            cross == 0 ? static_cast<float>(padding.left) : static_cast<float>(padding.top);
        const float crossPos = crossStart + (area[cross] - s[cross]) * align[cross];
        if (main == 0)
            Place(*children[i], cursor, crossPos, s);
        else
            Place(*children[i], crossPos, cursor, s);
        cursor += s[main] + gap;
    }
}

}  // namespace engine
