#include "variant/Scripts/GUI/LoadWorldGUI_Qv.h"

#include "content/Builders/ChildObject.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Prefabs/GUI/SmallPopups.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "content/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace content {

// A full-screen cover that fades in while a world changes.
void RegisterLoadWorldGUI_QvPrefab() {
    RegisterPrefab("GUI/LoadWorldGUI_Qv", [](engine::GameObject& root) {
        ScreenTemplate::Build<variant::LoadWorldGUI_Qv>(root, true, 0.3f);
        RaiseOverPlayScreens(root);
        engine::GameObject& cover = CreateChild(root, "Cover");
        engine::RectTransform::Of(cover).SetSizeDelta({1080.f, 1920.f});
        cover.AddComponent<engine::Image>();
        PopupLabel(root, "Loading", {0.f, 0.f}).text = "LOADING...";
    });
}

}  // namespace content
