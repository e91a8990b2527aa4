#include "publisher/GUI/LoadingGUI.h"

#include "content/Builders/ScreenTemplate.h"
#include "content/Builders/UiKit.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"

namespace content {

// The boot screen: a full cover with the loading bar low in the middle.
void RegisterLoadingGUIPrefab() {
    RegisterPrefab("GUI/LoadingGUI", [](engine::GameObject& root) {
        auto& screen = ScreenTemplate::Build<publisher::LoadingGUI>(root, false);
        Panel(root, "Cover", {1080.f, 1920.f}).AddComponent<engine::Image>();
        auto& fill = Panel(root, "Bar", {800.f, 40.f}, {0.f, -700.f}).AddComponent<engine::Image>();
        fill.type = engine::Image::Type::Filled;
        screen.loadImage = &fill;
    });
}

}  // namespace content
