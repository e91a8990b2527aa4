#pragma once

#include <string>

#include "content/Builders/ChildObject.h"
#include "content/Builders/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Scripts/Animations/GUIAnim.h"
#include "foundation/Scripts/Animations/GraphicFade.h"
#include "foundation/Scripts/Animations/GraphicScale.h"

namespace content {

// Screen templates as a designer makes them: a canvas root with a canvas group and an animation driver,
// and a panel that fades in over `seconds` and pops its scale. Real screens and tests build from it.
struct ScreenTemplate {
    // The root of a screen of type T; `animated` adds the panel's fade and scale.
    template <typename T>
    static T& Build(engine::GameObject& root, bool animated = true, float seconds = 0.5f) {
        root.AddComponent<engine::Canvas>();
        root.AddComponent<engine::CanvasGroup>();
        T& screen = root.AddComponent<T>();
        root.AddComponent<HjExtension::Animation::GUIAnim>();
        if (!animated) return screen;
        engine::GameObject& panel = CreateChild(root, "Panel");
        engine::RectTransform::Of(panel);
        panel.AddComponent<engine::CanvasGroup>();
        auto& fade = panel.AddComponent<HjExtension::Animation::GraphicFade>();
        fade.visibleConfigs.Alpha = 1.f;
        fade.hiddenConfigs.Alpha = 0.f;
        fade.visibleConfigs.TimeDo = seconds;
        fade.hiddenConfigs.TimeDo = seconds;
        fade.visibleConfigs.Ease = engine::Ease::Linear;
        fade.hiddenConfigs.Ease = engine::Ease::Linear;
        auto& scale = panel.AddComponent<HjExtension::Animation::GraphicScale>();
        scale.visibleConfigs.Scale = engine::Vector3::one;
        scale.hiddenConfigs.Scale = engine::Vector3(0.5f, 0.5f, 0.5f);
        scale.visibleConfigs.TimeDo = seconds;
        scale.hiddenConfigs.TimeDo = seconds;
        return screen;
    }

    // A button at `position` from the middle of the screen (the overlay canvas is screen pixels, centred).
    static engine::Button& CenterButton(engine::GameObject& root, const std::string& name = "CloseButton",
                                        engine::Vector2 position = {}) {
        engine::GameObject& go = Panel(root, name, {100.f, 100.f}, position);
        go.AddComponent<engine::Image>();
        return go.AddComponent<engine::Button>();
    }
    static constexpr engine::Vector2 kCenter{540.f, 960.f};
};

}  // namespace content
