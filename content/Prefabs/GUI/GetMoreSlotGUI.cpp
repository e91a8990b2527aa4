#include "game/GUI/GetMoreSlotGUI.h"

#include "content/Builders/HudButton.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"

namespace content {

// The more-slots offer: the video button, and a close button in the corner.
void RegisterGetMoreSlotGUIPrefab() {
    RegisterPrefab("GUI/GetMoreSlotGUI", [](engine::GameObject& root) {
        auto& screen = ScreenTemplate::Build<game::GetMoreSlotGUI>(root, true, 0.25f);
        screen.getButton = HudButton(root, "GetButton", {0.f, 0.f});
        screen.closeButtons.emplace_back(&HudButton(root, "CloseButton", {0.f, 400.f}));
    });
}

}  // namespace content
