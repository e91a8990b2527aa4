/*
 * Registers a builder that sets up the screen component, raises it and lays a fixed text over a
 * plain cover, with neither child handed to a field of the screen.
 */
#include "variant/Scripts/GUI/LoadWorldGUI_Qv.h"

#include "content/Builders/ScreenTemplate.h"
#include "content/Builders/UiKit.h"
#include "content/Prefabs/GUI/SmallPopups.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "content/Registry.h"
#include "engine/ui/Image.h"

namespace content {

// A full-screen cover that fades in while a world changes.
void RegisterLoadWorldGUI_QvPrefab() {
    RegisterPrefab("GUI/LoadWorldGUI_Qv", [](engine::GameObject& root) {
        ScreenTemplate::Build<variant::LoadWorldGUI_Qv>(root, true, 0.3f);
        RaiseOverPlayScreens(root);
        // The image is given no sprite or colour here, so it keeps its defaults.
        Panel(root, "Cover", {1080.f, 1920.f}).AddComponent<engine::Image>();
        PopupLabel(root, "Loading", {0.f, 0.f}).text = "LOADING...";
    });
}

}  // namespace content
