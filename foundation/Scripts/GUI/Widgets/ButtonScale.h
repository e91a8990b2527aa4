#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Button.h"

namespace HjExtension::GUI {

// A button that shrinks while pressed and clicks with the audio manager's click sound.
class ButtonScale : public engine::Button {
public:
    // How the button shows its state; with a colour tint the target graphic is scaled, else the button.
    enum class Transition { None, ColorTint, SpriteSwap, Animation };

    bool muteClickSound = false;
    bool isPressed = false;
    float zoomInScale = 0.9f;
    float zoomSpeed = 0.5f;  // per-frame approach, clamped to 0..1
    Transition transition = Transition::ColorTint;
    static inline engine::Event<std::string> OnClickButtonCallback;
    std::function<void()> OnPointerDownCallback;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;
};

}  // namespace HjExtension::GUI
