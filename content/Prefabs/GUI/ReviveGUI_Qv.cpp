#include "game/GUI/ReviveGUI_Qv.h"

#include "content/Builders/HudButton.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Builders/UiKit.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"

namespace content {

// The revive offer: a bar that drains over five seconds, the video button above the refusal.
void RegisterReviveGUI_QvPrefab() {
    RegisterPrefab("GUI/ReviveGUI_Qv", [](engine::GameObject& root) {
        auto& screen = ScreenTemplate::Build<game::ReviveGUI_Qv>(root, true, 0.25f);
        screen.id = "wave";
        screen.timeWait = 5.f;
        screen.progressImage = Picture(root, "Progress", {600.f, 40.f}, {0.f, 200.f});
        screen.acceptButton = HudButton(root, "ReviveButton", {0.f, 0.f});
        screen.noThanksButton = HudButton(root, "NoThanksButton", {0.f, -200.f});
    });
}

}  // namespace content
