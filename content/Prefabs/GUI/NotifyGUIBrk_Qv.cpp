#include "game/GUI/NotifyGUIBrk_Qv.h"

#include "content/Builders/ChildObject.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {

// A short notice in the middle of the screen, gone a second and a half after it has shown.
void RegisterNotifyGUIBrk_QvPrefab() {
    RegisterPrefab("GUI/NotifyGUIBrk_Qv", [](engine::GameObject& root) {
        auto& screen = ScreenTemplate::Build<game::NotifyGUIBrk_Qv>(root, true, 0.25f);
        screen.timeClose = 1.5f;
        engine::GameObject& label = CreateChild(root, "Content");
        engine::RectTransform::Of(label).SetSizeDelta({800.f, 120.f});
        auto& text = label.AddComponent<engine::Text>();
        text.fontSize = 48;
        text.alignment = engine::TextAnchor::MiddleCenter;
        screen.contentText = &text;
    });
}

}  // namespace content
