#include "game/GUI/NotifyGUIBrk_Qv.h"

#include "content/Builders/ScreenTemplate.h"
#include "content/Builders/UiKit.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"

namespace content {

// A short notice in the middle of the screen, gone a second and a half after it has shown.
void RegisterNotifyGUIBrk_QvPrefab() {
    RegisterPrefab("GUI/NotifyGUIBrk_Qv", [](engine::GameObject& root) {
        auto& screen = ScreenTemplate::Build<game::NotifyGUIBrk_Qv>(root, true, 0.25f);
        screen.timeClose = 1.5f;
        screen.contentText =
            &Label(root, "Content", {800.f, 120.f}, {}, {48, engine::TextAnchor::MiddleCenter, true});
    });
}

}  // namespace content
