#pragma once

#include "content/Builders/HudButton.h"
#include "content/Builders/UiKit.h"
#include "engine/core/GameObject.h"

namespace content {

// A notice mark: a dot on `button`'s corner, hidden until its screen shows it.
inline engine::GameObject& HudNotice(engine::GameObject& button, const char* name) {
    auto& image = Picture(button, name, {36.f, 36.f}, {48.f, 48.f});
    image.color = {1.f, 0.2f, 0.2f, 1.f};
    engine::GameObject& noti = image.gameObject();
    noti.SetActive(false);
    return noti;
}

// The drop and teleport controls beside the move area (the lava screen has them lower), hidden until a
// worker is carried. Each presses the player's own action ("Drop", "Tele"), as its key does.
struct HudCarryControls {
    engine::GameObject& drop;
    engine::GameObject& tele;
};
inline HudCarryControls BuildHudCarryControls(engine::GameObject& root, float dropY = -300.f,
                                              float teleY = -440.f) {
    engine::GameObject& drop = HudActionButton(root, "DropButton", {440.f, dropY}, "Drop");
    engine::GameObject& tele = HudActionButton(root, "TeleButton", {440.f, teleY}, "Tele");
    drop.SetActive(false);
    tele.SetActive(false);
    return {drop, tele};
}

}  // namespace content
