#include "variant/Scripts/GUI/FlashGUI_Qv.h"

#include "content/Builders/ChildObject.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Prefabs/GUI/SmallPopups.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "content/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace content {

// A white flash over everything: a fifth of a second in, a tenth held, half a second out.
void RegisterFlashGUI_QvPrefab() {
    RegisterPrefab("GUI/FlashGUI_Qv", [](engine::GameObject& root) {
        auto& screen = ScreenTemplate::Build<variant::FlashGUI_Qv>(root, false);
        RaiseOverPlayScreens(root);
        screen.timeFadeIn = 0.2f;
        screen.timeStay = 0.1f;
        screen.timeFadeOut = 0.5f;
        engine::GameObject& cover = CreateChild(root, "Fade");
        engine::RectTransform::Of(cover).SetSizeDelta({1080.f, 1920.f});
        auto& image = cover.AddComponent<engine::Image>();
        image.raycastTarget = false;
        screen.fadeImage = &image;
    });
}

}  // namespace content
