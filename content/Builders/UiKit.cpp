/*
 * Makes UI objects in one repeated step: a child is created under the parent, sized and placed by
 * its rectangle, then given its component. Panel does the first part, and Label and Picture build
 * on it; Row, Column and Grid instead add a layout group to a panel that already exists. The
 * functions return the new part by reference, so callers can go on setting it.
 */
#include "content/Builders/UiKit.h"

#include "content/Builders/ChildObject.h"

namespace content {

using namespace engine;

namespace {
template <typename Group>
Group& LineUp(GameObject& panel, float spacing, TextAnchor alignment) {
    auto& group = panel.AddComponent<Group>();
    group.spacing = spacing;
    group.childAlignment = alignment;
    // Without force expand, leftover room stays empty and childAlignment decides where the
    // children gather.
    group.childForceExpandWidth = false;
    group.childForceExpandHeight = false;
    return group;
}

Text& Styled(Text& text, const TextStyle& style) {
    text.fontSize = style.fontSize;
    text.alignment = style.alignment;
    text.raycastTarget = style.raycastTarget;
    return text;
}
}  // namespace

// Leaves the anchored position as it was; the three-argument form calls this one and then places
// the rectangle.
RectTransform& SetRect(GameObject& go, Vector2 size) {
    auto& rect = RectTransform::Of(go);
    rect.SetSizeDelta(size);
    return rect;
}

RectTransform& SetRect(GameObject& go, Vector2 size, Vector2 position) {
    auto& rect = SetRect(go, size);
    rect.SetAnchoredPosition(position);
    return rect;
}

GameObject& Panel(GameObject& parent, std::string name, Vector2 size, Vector2 position) {
    GameObject& go = CreateChild(parent, std::move(name));
    SetRect(go, size, position);
    return go;
}

Text& Label(GameObject& parent, std::string name, Vector2 size, Vector2 position, TextStyle style) {
    return Styled(Panel(parent, std::move(name), size, position).AddComponent<Text>(), style);
}

Image& Picture(GameObject& parent, std::string name, Vector2 size, Vector2 position, Sprite sprite) {
    auto& image = Panel(parent, std::move(name), size, position).AddComponent<Image>();
    image.sprite = std::move(sprite);
    image.raycastTarget = false;
    return image;
}

HorizontalLayoutGroup& Row(GameObject& panel, float spacing, TextAnchor alignment) {
    return LineUp<HorizontalLayoutGroup>(panel, spacing, alignment);
}

VerticalLayoutGroup& Column(GameObject& panel, float spacing, TextAnchor alignment) {
    return LineUp<VerticalLayoutGroup>(panel, spacing, alignment);
}

GridLayoutGroup& Grid(GameObject& panel, Vector2 cellSize, Vector2 spacing, int columns) {
    auto& grid = panel.AddComponent<GridLayoutGroup>();
    grid.cellSize = cellSize;
    grid.spacing = spacing;
    // FixedColumnCount makes constraintCount mean columns: with 3 columns, 7 children fill rows of
    // 3, 3 and 1.
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = columns;
    return grid;
}

}  // namespace content
