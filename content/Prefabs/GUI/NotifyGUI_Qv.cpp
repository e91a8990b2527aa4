#include "variant/Scripts/GUI/NotifyGUI_Qv.h"

#include "content/Builders/ScreenTemplate.h"
#include "content/Prefabs/GUI/SmallPopups.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "content/Registry.h"

namespace content {

// A short notice high in the middle of the screen, gone two seconds after it has shown.
void RegisterNotifyGUI_QvPrefab() {
    RegisterPrefab("GUI/NotifyGUI_Qv", [](engine::GameObject& root) {
        auto& screen = ScreenTemplate::Build<variant::NotifyGUI_Qv>(root, true, 0.25f);
        RaiseOverPlayScreens(root);
        screen.timeClose = 2.f;
        engine::Text& text = PopupLabel(root, "Content", {0.f, 400.f});
        text.fontSize = 48;
        screen.contentText = &text;
    });
}

}  // namespace content
