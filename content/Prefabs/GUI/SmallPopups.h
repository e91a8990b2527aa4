#pragma once

#include <string>

#include "content/Builders/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"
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
    return Label(parent, std::move(name), {600.f, 70.f}, position, {40, engine::TextAnchor::MiddleCenter});
}

}  // namespace content
