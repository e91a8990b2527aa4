#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace variant {

// The hand that drags an imaginary joystick along its path points, over and over, until the player first
// moves; nothing is saved, so every world start shows it again.
class MovingTutorial_Qv : public engine::Component {
public:
    static constexpr float kMoveThreshold = 0.01f;  // on either axis: a drift below it is no move
    static constexpr int kPathResolution = 10;

    float time = 1.f;  // seconds a run along the path
    engine::Ref<engine::Transform> hand;
    std::vector<engine::Ref<engine::Transform>> paths;

    // The hint went away because the player moved.
    static inline engine::Event<> OnHidden;

    void DoAnim();
    void OnChangeMovementInput(engine::Vector2 input);

protected:
    void Start() override;

private:
    engine::Tween handTween;
    engine::Subscription onMoveInput;
};

}  // namespace variant
