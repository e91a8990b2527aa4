/*
 * Declares a component that pairs a level label with an experience readout; each half has its own
 * update method and its own event subscription, so either can be redrawn without the other.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Scripts/Common/BigNumber.h"

namespace game {

// The strength level and the experience towards the next one.
class StrengthExpBar_Qv : public engine::Component {
public:
    // Carries the trailing slash of the "current/required" pair; requireText holds only the amount
    // after it.
    engine::Ref<engine::Text> currentText;
    engine::Ref<engine::Text> requireText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Image> progressImage;

    // Takes the zero-based level; the label adds the one.
    void UpdateLevel(int level);
    void UpdateProgress(const foundation::BigNumber& current, const foundation::BigNumber& total);

protected:
    void Start() override;

private:
    engine::Subscription onChangeExp;
    engine::Subscription onChangeLevel;
};

}  // namespace game
