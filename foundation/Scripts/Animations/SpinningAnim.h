#pragma once

#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "foundation/Scripts/Animations/LoopingAnim.h"

namespace HjExtension::Animation {

// Turns the object a full turn per `timeDo` seconds about each chosen local axis, endlessly.
class SpinningAnim : public LoopingAnim {
public:
    bool spinX = false, spinY = false, spinZ = false;
    bool reverseX = false, reverseY = false, reverseZ = false;
    bool alwayUpdate = true;
    float timeDo = 5.f;
    engine::Tween playingTween;
    engine::Vector3 rootRotation;

    bool MustStartInEnable() const override { return false; }
    void Play() override;
    void Stop() override;

protected:
    void Awake() override;
};

}  // namespace HjExtension::Animation
