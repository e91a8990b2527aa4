#include "game/GUI/LoadWorldGUIBrk_Qv.h"

#include "content/Builders/ChildObject.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace content {

// A full-screen cover that fades in while a world changes.
void RegisterLoadWorldGUIBrk_QvPrefab() {
    RegisterPrefab("GUI/LoadWorldGUIBrk_Qv", [](engine::GameObject& root) {
        ScreenTemplate::Build<game::LoadWorldGUIBrk_Qv>(root, true, 0.3f);
        engine::GameObject& cover = CreateChild(root, "Cover");
        engine::RectTransform::Of(cover).SetSizeDelta({1080.f, 1920.f});
        cover.AddComponent<engine::Image>();
    });
}

}  // namespace content
