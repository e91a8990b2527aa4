#pragma once

#include <string>

#include "content/Builders/ChildObject.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace content {

// A square button of a play screen, at `position` from the screen's centre (overlay pixels).
inline engine::Button& HudButton(engine::GameObject& root, std::string name, engine::Vector2 position) {
    engine::GameObject& go = CreateChild(root, std::move(name));
    auto& rect = engine::RectTransform::Of(go);
    rect.SetSizeDelta({120.f, 120.f});
    rect.SetAnchoredPosition(position);
    go.AddComponent<engine::Image>();
    return go.AddComponent<engine::Button>();
}

}  // namespace content
