#pragma once

#include "content/Builders/HudButton.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Builders/UiKit.h"
#include "engine/core/GameObject.h"

namespace content {

// The booster offer of either mode: the booster's picture, name and use, a bar that drains over six
// seconds, the video button above the refusal.
template <typename Gift>
void BuildGiftPopup(engine::GameObject& root) {
    constexpr engine::Vector2 kLineSize{700.f, 80.f};
    auto& screen = ScreenTemplate::Build<Gift>(root, true, 0.25f);
    screen.timeWait = 6.f;
    screen.avatarImage = Picture(root, "Avatar", {200.f, 200.f}, {0.f, 450.f});
    screen.nameText = Label(root, "Name", kLineSize, {0.f, 320.f});
    screen.descText = Label(root, "Description", kLineSize, {0.f, 240.f});
    screen.progressImage = Picture(root, "Progress", {600.f, 40.f}, {0.f, 150.f});
    screen.acceptButton = HudButton(root, "GetButton", {0.f, 0.f});
    screen.noThanksButton = HudButton(root, "NoThanksButton", {0.f, -200.f});
}

}  // namespace content
