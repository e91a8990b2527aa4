#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace game {

// The fly-through: the rig's camera rides this object along a smooth path through `points` while it
// looks at `lookAtTarget`, then goes back to the player.
class CutSceneReview_Qv : public engine::Component {
public:
    // A smooth path needs a point before and after each stretch it flies.
    static constexpr size_t kMinPoints = 4;

    std::vector<engine::Ref<engine::Transform>> points;
    float duration = 6.f;
    engine::Ease moveEase = engine::Ease::InOutSine;
    engine::Ref<engine::Transform> lookAtTarget;
    bool lockYRotation = true;
    float curveStrength = 2.5f;  // not used by the path

    // `finish` runs when the flight ends, and at once when there is no path to fly.
    void StartMove(std::function<void()> finish);
    // A flight flown to its end.
    static inline engine::Event<> OnFlown;
    bool IsMoving() const { return moving.IsActive(); }

protected:
    void Start() override;

private:
    bool HasPath() const;
    void LookAtTarget();

    engine::Tween moving;
};

}  // namespace game
