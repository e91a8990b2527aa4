#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "foundation/Scripts/Pool/RecyclableObject.h"
#include "game/Wave/DisasterData_Qv.h"
#include "game/Wave/WaveGraphic_Qv.h"

namespace game {

// The pooled carrier of one disaster: it travels in a straight line to the end of its path, then runs
// its despawn callback once and goes back to the pool.
class Wave_Qv : public foundation::RecyclableObject {
public:
    engine::Tween moveTween;
    engine::Ref<WaveGraphic_Qv> graphic;
    std::function<void()> onDespawnCallback;

    void Move(engine::Vector3 startPoint, const std::vector<engine::Vector3>& points, float speed);
    // [startPoint, the last of movePoints]: the points in between do not bend the path.
    static std::vector<engine::Vector3> GetMovePoints(engine::Vector3 startPoint,
                                                      const std::vector<engine::Vector3>& movePoints);
    void SetData(const DisasterData_Qv::Ptr& data);
    void SetDespawnCallback(std::function<void()> callback) { onDespawnCallback = std::move(callback); }

private:
    void OnMoveComplete();
};

}  // namespace game
