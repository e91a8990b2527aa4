#include "game/GUI/PlayGUI_Jv.h"

#include "content/Builders/HudButton.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"

namespace content {

// The roller world's play screen, laid out as the lava world's with the roller shop in place of pets;
// its home button is bound here.
void RegisterPlayGUI_JvPrefab() {
    RegisterPrefab("GUI/PlayGUI_Jv", [](engine::GameObject& root) {
        auto& screen = ScreenTemplate::Build<game::PlayGUI_Jv>(root, false);
        HudMoveArea(root);
        screen.pauseButton = HudButton(root, "PauseButton", {-440.f, 860.f});
        screen.modeButton = HudButton(root, "ModeButton", {440.f, 860.f});
        screen.shopButton = HudButton(root, "ShopButton", {-440.f, 640.f});
        screen.collectionButton = HudButton(root, "CollectionButton", {-440.f, 500.f});
        screen.rebirthButton = HudButton(root, "RebirthButton", {-440.f, 360.f});
        screen.speedUpButton = HudButton(root, "SpeedUpButton", {-440.f, 220.f});
        screen.rollerButton = HudButton(root, "RollerButton", {440.f, 500.f});
        // A dot on the speed button's corner.
        engine::GameObject& noti = CreateChild(screen.speedUpButton->gameObject(), "SpeedNoti");
        auto& notiRect = engine::RectTransform::Of(noti);
        notiRect.SetSizeDelta({36.f, 36.f});
        notiRect.SetAnchoredPosition({48.f, 48.f});
        noti.AddComponent<engine::Image>().color = {1.f, 0.2f, 0.2f, 1.f};
        noti.SetActive(false);
        screen.speedNoti = noti;
        engine::Ref<game::PlayGUI_Jv> self(&screen);
        HudButton(root, "RefreshButton", {440.f, 640.f}).onClick.AddListener([self] {
            if (self) self->OnClickRefreshButton();
        });
    });
}

}  // namespace content
