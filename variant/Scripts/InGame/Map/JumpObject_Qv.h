#pragma once

#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Prefab.h"

namespace variant {

// Flies its object onto a target: a homing jump that rises first and falls onto the target along an arc
// while its ground approach speeds up, or a plain timed move. Either ends with `finish`.
class JumpObject_Qv : public engine::Component {
public:
    engine::AudioClipPtr collectSound;  // played where the jump lands
    float startSpeed = 5.f;             // units a second, straight at the target
    float maxSpeed = 20.f;
    float acceleration = 10.f;     // speed gained a second
    float jumpForce = 8.f;         // the first upward speed, units a second
    float gravity = 20.f;          // upward speed lost a second
    engine::Prefab recycleEffect;  // pooled, spawned where the jump ends; none for no effect

    // Within 0.5 of the target it lands at once, without moving. A target destroyed on the way ends the
    // jump where the object is.
    void BeCollect(engine::Transform& target, std::function<void()> finish);
    // A linear move to `point` over `time` seconds, then `finish` `delay` seconds of real time later.
    void MoveTo(engine::Vector3 point, float time, float delay, std::function<void()> finish);

private:
    engine::Routine IEJump(engine::Ref<engine::Transform> target, std::function<void()> finish);
    void Land(const std::function<void()>& finish);
};

}  // namespace variant
