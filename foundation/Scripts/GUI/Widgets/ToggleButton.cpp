/*
 * Binds to the button on the same object and flips isActive on each click, then redraws every
 * configured image and title from it. SetUp sets the state from code through the same redraw.
 */
#include "foundation/Scripts/GUI/Widgets/ToggleButton.h"

#include "engine/core/GameObject.h"

namespace HjExtension::GUI {

void ToggleButton::Start() {
    button = GetComponent<engine::Button>();
    if (!button) return;
    const engine::Ref<ToggleButton> self(this);
    // The id is kept so that OnDestroy can remove exactly this listener.
    clickListener = button->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
}

void ToggleButton::OnDestroy() {
    if (button && clickListener) button->onClick.RemoveListener(clickListener);
}

void ToggleButton::OnClick() {
    isActive = !isActive;
    OnToggle.Invoke(isActive);
    OnToggleCallback.Invoke(gameObject().name(), isActive);
    // Runs after the events and reads isActive afresh, so a listener that calls SetUp decides the
    // final look.
    ResetApearance();
}

void ToggleButton::SetUp(bool active) {
    isActive = active;
    ResetApearance();
}

void ToggleButton::ResetApearance() {
    for (const ToggleConfigs& c : configs) {
        if (c.MainImage) {
            c.MainImage->sprite = isActive ? c.ActiveSprite : c.DisableSprite;
            if (c.SetNativeSize) c.MainImage->SetNativeSize();
        }
        if (c.TitleText) c.TitleText->text = isActive ? c.ActiveTitle : c.DisableTitle;
    }
}

}  // namespace HjExtension::GUI
