#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "foundation/Scripts/GUI/BasePauseGUI.h"

namespace variant {

// Asks before a full restart of the game.
class RestartGameGUI_Qv : public HjExtension::GUI::BasePauseGUI {
public:
    engine::Ref<engine::Button> restartGameButton;

    void RestartGame();

protected:
    void SetUp() override;
};

}  // namespace variant
