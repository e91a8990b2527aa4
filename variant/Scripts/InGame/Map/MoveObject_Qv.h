#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace variant {

// Moves its object along a path of points for ever, after a delay, optionally turning it to face along
// the path. A path of fewer than two points gives no move.
class MoveObject_Qv : public engine::Component {
public:
    float timeMove = 1.f;  // seconds a pass, or units a second with baseSpeed
    float timeDelay = 0.f;
    bool lookAtTarget = false;
    bool baseSpeed = false;
    float rotationSpeed = 5.f;
    bool closedPath = false;   // back to the first point at the end
    bool reversePath = false;  // the points in reverse order
    engine::LoopType loopType = engine::LoopType::Yoyo;
    engine::Ease ease = engine::Ease::Linear;
    std::vector<engine::Ref<engine::Transform>> points;
    bool useDebug = false;
    engine::Quaternion targetQ = engine::Quaternion::identity;
    bool tempDir = false;  // running the path back (a yoyo's return)
    engine::Tween tween;

    void Move();
    // The turn about the vertical axis only that looks from `start` towards `target`, the height
    // difference left out; none (identity) for points one above the other.
    static engine::Quaternion GetLookRotation(engine::Vector3 start, engine::Vector3 target);

protected:
    void Start() override { Move(); }
    void Update() override;
    void OnDestroy() override { tween.Kill(); }

private:
    engine::Routine IEMove();
    std::vector<engine::Vector3> BuildPath() const;
    void OnWaypoint(int index);

    std::vector<engine::Vector3> path;
    bool warnedShortPath = false;
};

}  // namespace variant
