#pragma once

#include <string>

#include "content/Builders/ChildObject.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {

// A popup opened from a play screen must take the taps over that screen's move area.
inline void RaiseOverPlayScreens(engine::GameObject& root) {
    auto& canvas = *root.GetComponent<engine::Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = 10;
}

// A centred line of a popup, at `position` from the popup's centre.
inline engine::Text& PopupLabel(engine::GameObject& parent, std::string name, engine::Vector2 position) {
    engine::GameObject& go = CreateChild(parent, std::move(name));
    auto& rect = engine::RectTransform::Of(go);
    rect.SetSizeDelta({600.f, 70.f});
    rect.SetAnchoredPosition(position);
    auto& text = go.AddComponent<engine::Text>();
    text.fontSize = 40;
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.raycastTarget = false;
    return text;
}

}  // namespace content
