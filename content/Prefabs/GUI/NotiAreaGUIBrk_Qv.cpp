#include "game/GUI/NotiAreaGUIBrk_Qv.h"

#include "content/Builders/ScreenTemplate.h"
#include "content/Builders/UiKit.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"

namespace content {

// The name of the area the player walks into, across the top of the screen for a little longer.
void RegisterNotiAreaGUIBrk_QvPrefab() {
    RegisterPrefab("GUI/NotiAreaGUIBrk_Qv", [](engine::GameObject& root) {
        auto& screen = ScreenTemplate::Build<game::NotiAreaGUIBrk_Qv>(root, true, 0.25f);
        screen.timeClose = 2.5f;
        screen.contentText =
            &Label(root, "Content", {800.f, 120.f}, {}, {48, engine::TextAnchor::MiddleCenter, true});
    });
}

}  // namespace content
