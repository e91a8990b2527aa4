#include "publisher/GUI/LoadingGUI.h"

#include "content/Builders/ChildObject.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace content {

// The boot screen: a full cover with the loading bar low in the middle.
void RegisterLoadingGUIPrefab() {
    RegisterPrefab("GUI/LoadingGUI", [](engine::GameObject& root) {
        auto& screen = ScreenTemplate::Build<publisher::LoadingGUI>(root, false);
        engine::GameObject& cover = CreateChild(root, "Cover");
        engine::RectTransform::Of(cover).SetSizeDelta({1080.f, 1920.f});
        cover.AddComponent<engine::Image>();
        engine::GameObject& bar = CreateChild(root, "Bar");
        auto& rect = engine::RectTransform::Of(bar);
        rect.SetSizeDelta({800.f, 40.f});
        rect.SetAnchoredPosition({0.f, -700.f});
        auto& fill = bar.AddComponent<engine::Image>();
        fill.type = engine::Image::Type::Filled;
        screen.loadImage = &fill;
    });
}

}  // namespace content
