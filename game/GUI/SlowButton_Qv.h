/*
 * Links a toggle to the player's slow-down: clicks are written to the player, and enabling the
 * button reads the player's flag back into the toggle.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/Scripts/GUI/Widgets/ToggleButton.h"

namespace game {

// The slow-walk switch of fast players.
class SlowButton_Qv : public engine::Component {
public:
    engine::Ref<HjExtension::GUI::ToggleButton> toggle;

    void OnClickSlowToggle(bool value);

protected:
    void OnEnable() override;
    void Start() override;

private:
    engine::Subscription onToggle;
};

}  // namespace game
