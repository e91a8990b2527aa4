#include "game/GUI/NotiAreaGUIBrk_Qv.h"

#include "content/Builders/ChildObject.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {

// The name of the area the player walks into, across the top of the screen for a little longer.
void RegisterNotiAreaGUIBrk_QvPrefab() {
    RegisterPrefab("GUI/NotiAreaGUIBrk_Qv", [](engine::GameObject& root) {
        auto& screen = ScreenTemplate::Build<game::NotiAreaGUIBrk_Qv>(root, true, 0.25f);
        screen.timeClose = 2.5f;
        engine::GameObject& label = CreateChild(root, "Content");
        engine::RectTransform::Of(label).SetSizeDelta({800.f, 120.f});
        auto& text = label.AddComponent<engine::Text>();
        text.fontSize = 48;
        text.alignment = engine::TextAnchor::MiddleCenter;
        screen.contentText = &text;
    });
}

}  // namespace content
