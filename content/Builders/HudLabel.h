/*
 * Creates a text object under a parent and sets its rectangle, font size and centring in one call.
 * The string is left unset, so the caller fills it through the returned reference, which refers to
 * a component owned by the new object.
 */
#pragma once

#include <string>

#include "content/Builders/ChildObject.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {

// A centred line of text at `position` from its parent's centre (overlay pixels).
inline engine::Text& HudLabel(engine::GameObject& parent, std::string name, engine::Vector2 position,
                              engine::Vector2 size = {400.f, 80.f}, int fontSize = 40) {
    engine::GameObject& go = CreateChild(parent, std::move(name));
    auto& rect = engine::RectTransform::Of(go);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    auto& text = go.AddComponent<engine::Text>();
    text.fontSize = fontSize;
    text.alignment = engine::TextAnchor::MiddleCenter;
    return text;
}

}  // namespace content
