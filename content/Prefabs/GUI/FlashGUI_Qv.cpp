#include "variant/Scripts/GUI/FlashGUI_Qv.h"

#include "content/Builders/ScreenTemplate.h"
#include "content/Builders/UiKit.h"
#include "content/Prefabs/GUI/SmallPopups.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "content/Registry.h"

namespace content {

// A white flash over everything: a fifth of a second in, a tenth held, half a second out.
void RegisterFlashGUI_QvPrefab() {
    RegisterPrefab("GUI/FlashGUI_Qv", [](engine::GameObject& root) {
        auto& screen = ScreenTemplate::Build<variant::FlashGUI_Qv>(root, false);
        RaiseOverPlayScreens(root);
        screen.timeFadeIn = 0.2f;
        screen.timeStay = 0.1f;
        screen.timeFadeOut = 0.5f;
        screen.fadeImage = &Picture(root, "Fade", {1080.f, 1920.f});
    });
}

}  // namespace content
