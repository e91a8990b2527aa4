/*
 * Registers a builder for a yes or no question: the screen component is set up and raised, fixed
 * texts are added, and the two answers go to different places, the restart to a field of its own
 * and the refusal to the closeButtons list.
 */
#include "variant/Scripts/GUI/RestartGameGUI_Qv.h"

#include "content/Builders/HudButton.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Prefabs/GUI/SmallPopups.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "content/Registry.h"

namespace content {

// The restart question: restart, or close and play on.
void RegisterRestartGameGUI_QvPrefab() {
    RegisterPrefab("GUI/RestartGameGUI_Qv", [](engine::GameObject& root) {
        auto& screen = ScreenTemplate::Build<variant::RestartGameGUI_Qv>(root, true, 0.25f);
        RaiseOverPlayScreens(root);
        PopupLabel(root, "Title", {0.f, 300.f}).text = "RESTART THE GAME?";
        PopupLabel(root, "Warning", {0.f, 220.f}).text = "Only your skins are kept";
        screen.restartGameButton = HudButton(root, "RestartButton", {0.f, 0.f});
        screen.closeButtons.emplace_back(&HudButton(root, "CloseButton", {0.f, -200.f}));
    });
}

}  // namespace content
