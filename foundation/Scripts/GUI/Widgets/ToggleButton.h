#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "foundation/Scripts/GUI/Widgets/ToggleConfigs.h"

namespace HjExtension::GUI {

// A two-state button: each click flips the state, tells its listeners and refreshes its look.
class ToggleButton : public engine::Component {
public:
    std::vector<ToggleConfigs> configs;
    engine::Ref<engine::Button> button;
    bool isActive = false;
    engine::Event<bool> OnToggle;
    static inline engine::Event<std::string, bool> OnToggleCallback;

    // The state and its look, without raising events.
    void SetUp(bool active);
    void ResetApearance();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnClick();
    int clickListener = 0;
};

}  // namespace HjExtension::GUI
