#pragma once

#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "foundation/Scripts/Animations/LoopingAnim.h"

namespace foundation {

// Shakes the object's position endlessly, one fading shake per `timeDo` seconds of game time.
class ShakingAnim : public HjExtension::Animation::LoopingAnim {
public:
    float timeDo = 0.f;
    float strength = 0.f;
    engine::Vector3 rootPosition;
    engine::Tween tween;

    bool MustStartInEnable() const override { return false; }
    void Play() override;
    void Stop() override;

protected:
    void Awake() override;
};

}  // namespace foundation
