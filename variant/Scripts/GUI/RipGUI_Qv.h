#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "foundation/Scripts/GUI/BasePauseGUI.h"

namespace variant {

// The death screen: replay, or skip it with a video.
class RipGUI_Qv : public HjExtension::GUI::BasePauseGUI {
public:
    engine::Ref<engine::Button> replayButton;
    engine::Ref<engine::Button> skipButton;

    void Replay();
    // Only a watched video closes the screen.
    void Skip();

protected:
    void SetUp() override;
};

}  // namespace variant
