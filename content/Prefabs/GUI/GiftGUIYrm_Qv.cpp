#include "game/GUI/GiftGUIYrm_Qv.h"

#include "content/Builders/ChildObject.h"
#include "content/Builders/HudButton.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {

namespace {

engine::Text& Label(engine::GameObject& root, const char* name, engine::Vector2 position) {
    engine::GameObject& go = CreateChild(root, name);
    engine::RectTransform::Of(go).SetSizeDelta({700.f, 80.f});
    engine::RectTransform::Of(go).SetAnchoredPosition(position);
    auto& text = go.AddComponent<engine::Text>();
    text.raycastTarget = false;
    return text;
}

}  // namespace

// The booster offer: the booster's picture, name and use, a bar that drains over six seconds, the video
// button above the refusal.
void RegisterGiftGUIYrm_QvPrefab() {
    RegisterPrefab("GUI/GiftGUIYrm_Qv", [](engine::GameObject& root) {
        auto& screen = ScreenTemplate::Build<game::GiftGUIYrm_Qv>(root, true, 0.25f);
        screen.timeWait = 6.f;
        engine::GameObject& avatar = CreateChild(root, "Avatar");
        engine::RectTransform::Of(avatar).SetSizeDelta({200.f, 200.f});
        engine::RectTransform::Of(avatar).SetAnchoredPosition({0.f, 450.f});
        screen.avatarImage = avatar.AddComponent<engine::Image>();
        screen.avatarImage->raycastTarget = false;
        screen.nameText = Label(root, "Name", {0.f, 320.f});
        screen.descText = Label(root, "Description", {0.f, 240.f});
        engine::GameObject& bar = CreateChild(root, "Progress");
        engine::RectTransform::Of(bar).SetSizeDelta({600.f, 40.f});
        engine::RectTransform::Of(bar).SetAnchoredPosition({0.f, 150.f});
        screen.progressImage = bar.AddComponent<engine::Image>();
        screen.progressImage->raycastTarget = false;
        screen.acceptButton = HudButton(root, "GetButton", {0.f, 0.f});
        screen.noThanksButton = HudButton(root, "NoThanksButton", {0.f, -200.f});
    });
}

}  // namespace content
