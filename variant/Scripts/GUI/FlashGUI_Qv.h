#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "foundation/Scripts/GUI/BaseGUI.h"

namespace variant {

// A full-screen flash on real time: fade in, hold, fade out, then it closes itself.
class FlashGUI_Qv : public HjExtension::GUI::BaseGUI {
public:
    float timeFadeIn = 0.f;
    float timeStay = 0.f;
    float timeFadeOut = 0.f;
    engine::Ref<engine::Image> fadeImage;

    // The caller opens the screen first. `finish` runs while the screen is fully covered.
    void Fade(std::function<void()> finish);

private:
    engine::Sequence flash;
};

}  // namespace variant
