#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace game {

// Pops its object up from nothing to full size, with a slight overshoot, each time it is shown.
class ScaleUpObjectK37_Qv : public engine::Component {
public:
    static constexpr float kPopTime = 0.5f;

    engine::Tween tween;

    void Play();

protected:
    void OnEnable() override { Play(); }
};

}  // namespace game
