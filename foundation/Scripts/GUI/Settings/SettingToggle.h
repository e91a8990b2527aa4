#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/Scripts/GUI/Widgets/ToggleButton.h"

namespace HjExtension::GUI {

// Binds a saved on/off setting to the toggle button on the same object: shows the saved state each
// time it is enabled (without raising events) and saves every click.
class SettingToggle : public engine::Component {
public:
    engine::Ref<ToggleButton> toggle;

    virtual bool StartState() const = 0;
    virtual void OnToggle(bool value) = 0;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Subscription onToggle;
};

}  // namespace HjExtension::GUI
