/*
 * Pairs a visible and a hidden configuration and picks between them by state, so a subclass
 * supplies only how a configuration is applied and animated.
 */
#pragma once

#include "foundation/Scripts/Animations/BaseGraphicAnim.h"

namespace HjExtension::Animation {

template <typename T>
class GraphicAnim : public BaseGraphicAnim {
public:
    float delayPlay = 0.f;  // seconds before the tween starts (moves and scales)
    T visibleConfigs;
    T hiddenConfigs;

    const T& GetConfigs(GraphicState state) const {
        return state == GraphicState::Hidden ? hiddenConfigs : visibleConfigs;
    }
    // The starting look of a play: for Visible this is the hidden configuration.
    const T& GetOpositeConfigs(GraphicState state) const {
        return state == GraphicState::Visible ? hiddenConfigs : visibleConfigs;
    }
    void SetState(GraphicState state) override { ApplyConfigs(GetConfigs(state)); }

protected:
    virtual void ApplyConfigs(const T& configs) = 0;
};

}  // namespace HjExtension::Animation
