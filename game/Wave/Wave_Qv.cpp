/*
 * Sends a pooled wave in a straight line from its start to the last point of its path. Move places
 * and turns the object and starts a speed-based tween, whose completion runs the despawn callback
 * and then recycles the wave.
 */
#include "game/Wave/Wave_Qv.h"

#include <cmath>
#include <utility>

#include "engine/core/WeakBind.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tweens.h"

namespace game {

using engine::Vector3;

std::vector<Vector3> Wave_Qv::GetMovePoints(Vector3 startPoint, const std::vector<Vector3>& movePoints) {
    if (movePoints.empty()) return {startPoint};
    return {startPoint, movePoints.back()};
}

void Wave_Qv::SetData(const DisasterData_Qv::Ptr& data) {
    if (graphic) graphic->ChangeModel(data);
}

void Wave_Qv::Move(Vector3 startPoint, const std::vector<Vector3>& points, float speed) {
    transform().SetPosition(startPoint);
    std::vector<Vector3> path = GetMovePoints(startPoint, points);
    const Vector3 end = path.back();
    const Vector3 flat{end.x - startPoint.x, 0.f, end.z - startPoint.z};
    // Below a squared length of 1e-10, a ground distance of 0.00001, there is no usable heading,
    // so the old rotation stays.
    if (flat.sqrMagnitude() > 1e-10f) transform().SetRotation(engine::Quaternion::LookRotation(flat));
    // Without this, a second Move would leave two tweens driving one transform.
    moveTween.Kill();
    moveTween = engine::Tweens::Path(transform(), std::move(path), speed, engine::PathType::Linear, 10)
                    .SetEase(engine::Ease::Linear)
                    .SetSpeedBased()
                    .SetTarget(transform())
                    .OnComplete(engine::WeakBind(this, &Wave_Qv::OnMoveComplete));
}

void Wave_Qv::OnMoveComplete() {
    moveTween = {};
    if (auto callback = std::exchange(onDespawnCallback, nullptr)) callback();
    Recycle();
}

}  // namespace game
