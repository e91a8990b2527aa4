/*
 * Copies the main camera's rotation every frame, in full or about y alone. The camera is looked up
 * once, in Start.
 */
#include "game/Gameplay/World/FollowCameraObjectBrk_Qv.h"

#include "engine/core/GameObject.h"

namespace game {

void FollowCameraObjectBrk_Qv::Start() { camera = engine::Camera::main(); }

void FollowCameraObjectBrk_Qv::Update() {
    if (!camera) return;
    if (!onlyY) {
        transform().SetRotation(camera->transform().rotation());
        return;
    }
    // Starting from its own angles keeps the object's tilt.
    engine::Vector3 euler = transform().eulerAngles();
    euler.y = camera->transform().eulerAngles().y;
    transform().SetEulerAngles(euler);
}

}  // namespace game
