#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// A timer display: the seconds left (rounded up) and a fill of the time left; every reference is optional.
class CountDownGroupBrk_Qv : public engine::Component {
public:
    engine::Ref<engine::Image> progressImage;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::TextMesh> timeTextPro;
    std::string suffixes;
    bool minuteFormat = false;
    engine::Tween tween;

    // Replaces a running count-down without its finish; finish may be empty.
    void CountDown(float time, std::function<void()> finish);
    void Stop();
    void SetTime(float time);
    void SetFill(float fill);

protected:
    void OnDestroy() override;
};

}  // namespace game
