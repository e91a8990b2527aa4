/*
 * Awake finds the button and listens to it; the derived class supplies the setting through
 * StartState and OnToggle.
 */
#include "foundation/Scripts/GUI/Settings/SettingToggle.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace HjExtension::GUI {

void SettingToggle::Awake() {
    toggle = GetComponent<ToggleButton>();
    if (!toggle) {
        engine::Debug::LogWarningFormat("'{}' has a setting toggle but no toggle button", name());
        return;
    }
    onToggle = toggle->OnToggle.Subscribe([this](bool value) { OnToggle(value); });
}

void SettingToggle::OnEnable() {
    if (!toggle) return;
    // Read again on each enable, so a change made elsewhere in the meantime shows.
    toggle->isActive = StartState();
    toggle->ResetApearance();
}

}  // namespace HjExtension::GUI
