#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace content {

// The parts screens are made of. Sizes and positions are overlay pixels, positions from the parent's
// centre.

// The object's rectangle, sized and placed in one call; a template's root is only sized, as whoever
// instantiates it places it.
engine::RectTransform& SetRect(engine::GameObject& go, engine::Vector2 size);
engine::RectTransform& SetRect(engine::GameObject& go, engine::Vector2 size, engine::Vector2 position);

// An empty rectangle under `parent`, to group or place what goes in it.
engine::GameObject& Panel(engine::GameObject& parent, std::string name, engine::Vector2 size,
                          engine::Vector2 position = {});

struct TextStyle {
    int fontSize = 14;
    engine::TextAnchor alignment = engine::TextAnchor::UpperLeft;
    // Most labels let taps through to what lies under them; these few stop them.
    bool raycastTarget = false;
};

// A line of text.
engine::Text& Label(engine::GameObject& parent, std::string name, engine::Vector2 size,
                    engine::Vector2 position = {}, TextStyle style = {});

// A picture that shows and never takes a tap: the button or area under it does.
engine::Image& Picture(engine::GameObject& parent, std::string name, engine::Vector2 size,
                       engine::Vector2 position = {}, engine::Sprite sprite = {});

// The panel's children side by side, in a column or in a grid of `columns`, each keeping its own size.
engine::HorizontalLayoutGroup& Row(engine::GameObject& panel, float spacing, engine::TextAnchor alignment);
engine::VerticalLayoutGroup& Column(engine::GameObject& panel, float spacing, engine::TextAnchor alignment);
engine::GridLayoutGroup& Grid(engine::GameObject& panel, engine::Vector2 cellSize, engine::Vector2 spacing,
                              int columns);

}  // namespace content
