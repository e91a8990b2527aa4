#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "variant/Scripts/GUI/TypeTime.h"

namespace variant {

// A count-down its owner starts: the time left on a screen text and/or a world text, and a bar of the
// time left; every reference is optional. Scaled time, so it stops while a pausing popup is open. It
// does not hide itself at the end.
class CountDownGroup_Qv : public engine::Component {
public:
    engine::Ref<engine::Image> progressImage;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::TextMesh> timeTextMesh;
    TypeTime typeTime = TypeTime::Second;
    engine::Tween tween;

    // Replaces a running count-down without its finish; `finish` may be empty.
    void CountDown(float time, std::function<void()> finish);
    // What the texts show with `left` seconds to go.
    std::string TimeContent(float left) const;

private:
    void Show(float left, float time);
};

}  // namespace variant
