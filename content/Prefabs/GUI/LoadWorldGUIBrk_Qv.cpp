#include "game/GUI/LoadWorldGUIBrk_Qv.h"

#include "content/Builders/ScreenTemplate.h"
#include "content/Builders/UiKit.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"

namespace content {

// A full-screen cover that fades in while a world changes.
void RegisterLoadWorldGUIBrk_QvPrefab() {
    RegisterPrefab("GUI/LoadWorldGUIBrk_Qv", [](engine::GameObject& root) {
        ScreenTemplate::Build<game::LoadWorldGUIBrk_Qv>(root, true, 0.3f);
        Panel(root, "Cover", {1080.f, 1920.f}).AddComponent<engine::Image>();
    });
}

}  // namespace content
