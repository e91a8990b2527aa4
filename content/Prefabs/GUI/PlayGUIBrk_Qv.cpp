#include "game/GUI/PlayGUIBrk_Qv.h"

#include "content/Builders/DayNightViews.h"
#include "content/Builders/HudButton.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"

namespace content {

// The lava world's play screen: settings and mode at the top, the shops and screens down the left,
// home on the right; daily rewards and pets bound here to their handlers.
void RegisterPlayGUIBrk_QvPrefab() {
    RegisterPrefab("GUI/PlayGUIBrk_Qv", [](engine::GameObject& root) {
        auto& screen = ScreenTemplate::Build<game::PlayGUIBrk_Qv>(root, false);
        HudMoveArea(root);
        screen.pauseButton = HudButton(root, "PauseButton", {-440.f, 860.f});
        screen.modeButton = HudButton(root, "ModeButton", {440.f, 860.f});
        screen.shopButton = HudButton(root, "ShopButton", {-440.f, 640.f});
        screen.collectionButton = HudButton(root, "CollectionButton", {-440.f, 500.f});
        screen.rebirthButton = HudButton(root, "RebirthButton", {-440.f, 360.f});
        screen.speedUpButton = HudButton(root, "SpeedUpButton", {-440.f, 220.f});
        screen.refreshButton = HudButton(root, "RefreshButton", {440.f, 640.f});
        engine::Ref<game::PlayGUIBrk_Qv> self(&screen);
        HudButton(root, "DailyButton", {440.f, 500.f}).onClick.AddListener([self] {
            if (self) self->ClickDaily();
        });
        HudButton(root, "PetButton", {440.f, 360.f}).onClick.AddListener([self] {
            if (self) self->ClickPet();
        });
        BuildDayNightTimer(root);
    });
}

}  // namespace content
