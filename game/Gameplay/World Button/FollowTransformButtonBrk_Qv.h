#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/Packages/Extension/TransformFollower/TransformFollowerUI.h"

namespace game {

// The pooled screen button of a world button: a tap or a full fill bar raises OnClick, which the point
// showing it assigns.
class FollowTransformButtonBrk_Qv : public HjExtension::GUI::TransformFollowerUI {
public:
    static constexpr float kFillSeconds = 0.5f;

    engine::Ref<engine::Button> button;
    // Absent on buttons that never fill.
    engine::Ref<engine::Image> fillImage;
    std::function<void()> OnClick;
    engine::Tween fillTween;

    void Click();
    // Empties the bar and runs it full in scaled time; a full bar clicks once.
    void DoFill();
    void StopFill();

    // Back in the pool: a fill still running would press a point that no longer shows this button.
    void OnRecycled() override;

protected:
    void Start() override;
};

}  // namespace game
