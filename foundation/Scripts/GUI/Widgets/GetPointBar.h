#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Prefab.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

namespace HjExtension::UI {

// The collect animation: icons jump out from a world point and fly into the target icon, which pulses
// at each arrival. Every tween of it runs on the real clock.
class GetPointBar : public engine::Component {
public:
    engine::Ref<engine::Image> target;
    float jumpPower = 50.f;
    float jumpRange = 100.f;
    engine::Prefab iconTemplate;  // a pooled JumpIcon
    float timeIncrease = 0.15f;
    float totalTimeRoot = 1.f;
    engine::Sequence iconSeq;

    // `stepFinish` after each arrival, `finish` after the last (on the next frame for none). Either may
    // be empty. Deactivating the bar drops `finish`; icons already flying land on their own.
    void Get(int quantities, engine::Vector3 position, std::function<void()> stepFinish,
             std::function<void()> finish);

private:
    engine::Routine IEGet(int quantities, engine::Vector3 position, std::function<void()> stepFinish,
                          std::function<void()> finish);
    void Pulse();
};

}  // namespace HjExtension::UI
