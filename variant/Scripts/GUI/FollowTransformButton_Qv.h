#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "foundation/Packages/Extension/TransformFollower/TransformFollowerUI.h"

namespace variant {

// The pooled screen button a world point shows over itself: a tap runs OnClick, which the point assigns
// each time it shows the button. A trigger-style follower is only looked at, never tapped.
class FollowTransformButton_Qv : public HjExtension::GUI::TransformFollowerUI {
public:
    bool isTrigger = false;
    engine::Ref<engine::Button> button;
    std::function<void()> OnClick;

    void Click();

    // Back in the pool it keeps no link to the point it stood over.
    void OnRecycled() override;

protected:
    void Start() override;
};

}  // namespace variant
