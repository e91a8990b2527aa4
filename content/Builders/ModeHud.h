#pragma once

#include "content/Builders/ChildObject.h"
#include "content/Builders/HudButton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace content {

// A notice mark: a dot on `button`'s corner, hidden until its screen shows it.
inline engine::GameObject& HudNotice(engine::GameObject& button, const char* name) {
    engine::GameObject& noti = CreateChild(button, name);
    auto& rect = engine::RectTransform::Of(noti);
    rect.SetSizeDelta({36.f, 36.f});
    rect.SetAnchoredPosition({48.f, 48.f});
    auto& image = noti.AddComponent<engine::Image>();
    image.color = {1.f, 0.2f, 0.2f, 1.f};
    image.raycastTarget = false;
    noti.SetActive(false);
    return noti;
}

// The drop and teleport controls beside the move area (the lava screen has them lower), hidden until a
// worker is carried. Pressing them is the player's own input ("Drop", "Tele").
struct HudCarryControls {
    engine::GameObject& drop;
    engine::GameObject& tele;
};
inline HudCarryControls BuildHudCarryControls(engine::GameObject& root, float dropY = -300.f,
                                              float teleY = -440.f) {
    engine::GameObject& drop = HudButton(root, "DropButton", {440.f, dropY}).gameObject();
    engine::GameObject& tele = HudButton(root, "TeleButton", {440.f, teleY}).gameObject();
    drop.SetActive(false);
    tele.SetActive(false);
    return {drop, tele};
}

}  // namespace content
