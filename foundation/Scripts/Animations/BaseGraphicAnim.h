#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "foundation/Scripts/Animations/GraphicState.h"

namespace HjExtension::Animation {

// One animated element of a screen, with a visible and a hidden look.
class BaseGraphicAnim : public engine::Component {
public:
    // Whether the screen's GUIAnim collects and drives it.
    bool ControlByGUIAnim = true;
    // Whether the driver waits for its end (only GraphicScale honours it).
    bool mustWait = true;

    // Jumps to the opposite look, then animates to the look of `state`; `finish` (may be empty) when done.
    virtual void PlayAnimation(GraphicState state, std::function<void()> finish) = 0;
    // Stops the running delay or tween without its finish.
    virtual void KillAnimation() = 0;
    // Applies the look of `state` at once; running tweens go on.
    virtual void SetState(GraphicState state) = 0;
};

}  // namespace HjExtension::Animation
