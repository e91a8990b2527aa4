/*
 * Flies this object along a curve through the scene's points while the camera rig follows it.
 * StartMove checks the path, lends the rig this transform and starts the tween, whose updates turn
 * the object toward its target. On completion the rig goes back to the player first, then OnFlown
 * is raised, then the caller's finish runs.
 */
#include "game/Gameplay/World/CutSceneReview_Qv.h"

#include "character_template/Scripts/Camera/TPSCameraTargetQx.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tweens.h"
#include "game/Gameplay/World/VirtualCameraControllerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace game {
namespace {

constexpr int kPathResolution = 10;
// Compared with a squared length, so it stands for a distance of 0.01.
constexpr float kMinLookSqr = 1e-4f;

// Gives null when the player or his camera target is absent, and the rig is then given no follow
// target.
engine::Transform* PlayerCameraTarget() {
    PlayerBrk_Qv* player = PlayerBrk_Qv::Ins();
    const PlayerBrk_Qv* body = player ? player->GetComponent<PlayerBrk_Qv>() : nullptr;
    SimpleCharacter::TPSCameraTargetQx* target = body ? body->CameraTarget() : nullptr;
    return target ? &target->transform() : nullptr;
}

}  // namespace

// Only reports a bad setup. StartMove checks the path again, and a missing look target just leaves
// the object's rotation alone.
void CutSceneReview_Qv::Start() {
    if (!HasPath()) engine::Debug::LogError("DroneSmoothPath: Cần ít nhất 4 điểm để bay mượt!");
    if (!lookAtTarget) engine::Debug::LogError("DroneSmoothPath: Chưa gán LookAt Target!");
}

// One empty entry rejects the whole path, because StartMove dereferences every point without
// checking.
bool CutSceneReview_Qv::HasPath() const {
    if (points.size() < kMinPoints) return false;
    for (const auto& point : points) {
        if (!point) return false;
    }
    return true;
}

void CutSceneReview_Qv::StartMove(std::function<void()> finish) {
    // Without a path there is nothing to fly; the caller still goes on.
    if (!HasPath()) {
        engine::Debug::LogWarning("[CutSceneReview] " + gameObject().name() + " has no path to fly");
        if (finish) finish();
        return;
    }
    // False keeps the current camera live; only its follow target changes.
    if (auto* rig = VirtualCameraControllerBrk_Qv::Ins()) rig->SetCameraFollow(&transform(), false);
    // Positions are copied here, so moving a point during the flight does not bend the path.
    std::vector<engine::Vector3> path;
    path.reserve(points.size());
    for (const auto& point : points) path.push_back(point->position());
    // A second call replaces the running flight, so two tweens never pull this object at once.
    moving.Kill();
    moving = engine::Tweens::Path(transform(), std::move(path), duration, engine::PathType::CatmullRom,
                                  kPathResolution)
                 .SetEase(moveEase)
                 .OnUpdate([this] { LookAtTarget(); })
                 .OnComplete([finish = std::move(finish)] {
                     // The rig is looked up again because it may have changed or gone during the
                     // flight.
                     if (auto* rig = VirtualCameraControllerBrk_Qv::Ins())
                         rig->SetCameraFollow(PlayerCameraTarget(), false);
                     OnFlown.Invoke();
                     if (finish) finish();
                 });
}

void CutSceneReview_Qv::LookAtTarget() {
    if (!lookAtTarget) return;
    engine::Vector3 direction = lookAtTarget->position() - transform().position();
    // Dropping the height difference keeps the view level: a target 3 ahead and 4 below gives (0,
    // 0, 3) instead of (0, -4, 3).
    if (lockYRotation) direction.y = 0.f;
    // So short a vector gives no dependable heading, for instance when passing right over the
    // target, so the last rotation is kept.
    if (direction.sqrMagnitude() < kMinLookSqr) return;
    transform().SetRotation(engine::Quaternion::LookRotation(direction));
}

}  // namespace game
