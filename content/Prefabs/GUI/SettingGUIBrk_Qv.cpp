/*
 * Builds a settings popup around one slider: the screen component comes first, the slider and
 * close button are created under the same root, and references to them are stored in the screen,
 * which is how its own code reaches them.
 */
#include "game/GUI/SettingGUIBrk_Qv.h"

#include "content/Builders/HudButton.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Prefabs/GUI/SmallPopups.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace content {

// The settings popup: the view-angle slider and a close button.
void RegisterSettingGUIBrk_QvPrefab() {
    RegisterPrefab("GUI/SettingGUIBrk_Qv", [](engine::GameObject& root) {
        auto& screen = ScreenTemplate::Build<game::SettingGUIBrk_Qv>(root, true, 0.25f);
        // Has to follow Build: it dereferences the root's Canvas without a check.
        RaiseOverPlayScreens(root);
        engine::GameObject& sliderObject = Panel(root, "FovSlider", {500.f, 60.f});
        sliderObject.AddComponent<engine::Image>();
        auto& slider = sliderObject.AddComponent<engine::Slider>();
        // The title is 70 high and centred 90 up, so its lower edge at 55 clears the slider's
        // upper edge at 30.
        PopupLabel(root, "FovTitle", {0.f, 90.f}).text = "View";
        screen.fovSetting = slider;
        screen.closeButtons.emplace_back(&HudButton(root, "CloseButton", {0.f, 400.f}));
    });
}

}  // namespace content
