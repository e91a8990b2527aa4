#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "variant/Scripts/GUI/FollowTransformButton_Qv.h"

namespace variant {

// A follower with a caption and a ring that fills while the player waits in its point's area.
class TextButton_Qv : public FollowTransformButton_Qv {
public:
    static constexpr float kFillSeconds = 1.f;

    engine::Ref<engine::Text> contentText;
    engine::Ref<engine::Image> aroundAds;  // radial fill ring
    engine::Tween tweener;                 // the running fill

    void SetContent(const std::string& text);
    // Fills the ring from empty over a second; when full it empties and `end` runs.
    void FillAdsCountDown(std::function<void()> end);
    void ResetFill();

    // A fill still running would pay for a point that no longer shows this button.
    void OnRecycled() override;

private:
    void SetFill(float amount);
};

}  // namespace variant
