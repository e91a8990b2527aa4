#pragma once

#include <string>

#include "content/Builders/ChildObject.h"
#include "content/Builders/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScreenActionButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Scripts/GUI/Joystick/ControlPositionJoyStick.h"

namespace content {

// A square button of a play screen, at `position` from the screen's centre (overlay pixels).
inline engine::Button& HudButton(engine::GameObject& root, std::string name, engine::Vector2 position) {
    engine::GameObject& go = Panel(root, std::move(name), {120.f, 120.f}, position);
    go.AddComponent<engine::Image>();
    return go.AddComponent<engine::Button>();
}

// A play screen's button that holds the named input action down while a finger presses it, as the
// action's key does.
inline engine::GameObject& HudActionButton(engine::GameObject& root, std::string name,
                                           engine::Vector2 position, const char* action) {
    engine::GameObject& go = HudButton(root, std::move(name), position).gameObject();
    go.AddComponent<engine::ScreenActionButton>().actionName = action;
    return go;
}

// The play screen's movement area: the whole screen behind the buttons, where a finger moves the player.
// Build it before the buttons so they stay on top.
inline foundation::ControlPositionJoyStick& HudMoveArea(engine::GameObject& root) {
    engine::GameObject& go = CreateChild(root, "MoveArea");
    auto& rect = engine::RectTransform::Of(go);
    rect.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rect.SetOffsetMin({0.f, 0.f});
    rect.SetOffsetMax({0.f, 0.f});
    go.AddComponent<engine::Image>().color = {1.f, 1.f, 1.f, 0.f};
    return go.AddComponent<foundation::ControlPositionJoyStick>();
}

}  // namespace content
