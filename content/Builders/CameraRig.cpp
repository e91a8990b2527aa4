/*
 * Builds the main camera and a rig of two virtual cameras that follow the player's camera pivot.
 * The main camera comes first, as the player's movement component needs a reference to it. The rig
 * is put together while inactive and switched on at the end, so its controller wakes with its
 * cameras and settings in place. Both objects outlive scene loads.
 */
#include "content/Builders/CameraRig.h"

#include <string>

#include "character_template/Scripts/Camera/TPSCameraTargetQx.h"
#include "character_template/Scripts/CharacterAbility/CharacterMove3DQx.h"
#include "content/Builders/ChildObject.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraCollider.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/ThirdPersonFollow.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "game/Gameplay/World/VirtualCameraControllerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace content {

using namespace engine;

namespace {

constexpr int kRigCameras = 2;

// Null at any step (no player, no player component, no camera target) gives a null pivot instead
// of a failure.
Transform* CameraPivot(GameObject* player) {
    const game::PlayerBrk_Qv* body = player ? player->GetComponent<game::PlayerBrk_Qv>() : nullptr;
    auto* pivot = body ? body->CameraTarget() : nullptr;
    return pivot ? &pivot->transform() : nullptr;
}

}  // namespace

// Call it once per run: each call creates another camera object, and none of them goes away with a
// scene.
GameObject& BuildMainCamera() {
    GameObject& go = GameObject::Create(kMainCameraName);
    DontDestroyOnLoad(go);
    go.SetTag("MainCamera");
    go.AddComponent<Camera>();
    auto& brain = go.AddComponent<CameraBrain>();
    brain.defaultBlend.time = 1.f;
    return go;
}

void BuildCameraRig(GameObject* player) {
    GameObject& mainCamera = BuildMainCamera();
    if (player) {
        // A player without this movement component is left as it is; the rig is built either way.
        if (auto* move = player->GetComponent<SimpleCharacter::CharacterMove3DQx>())
            move->m_Camera = mainCamera.GetComponent<Camera>();
    }

    GameObject& rig = GameObject::Create(kCameraRigName);
    rig.SetActive(false);  // the controller takes its cameras when it wakes
    DontDestroyOnLoad(rig);
    // With a null pivot the cameras are still created, but with nothing to follow or look at.
    Transform* pivot = CameraPivot(player);
    std::vector<Ref<VirtualCamera>> cameras;
    for (int i = 0; i < kRigCameras; ++i) {
        GameObject& go = CreateChild(rig, "VirtualCamera" + std::to_string(i + 1));
        auto& camera = go.AddComponent<VirtualCamera>();
        camera.follow = pivot;
        camera.lookAt = pivot;
        // The first camera gets the wider view, 60 against 50; the rest of their set-up is the
        // same.
        camera.fieldOfView = i == 0 ? 60.f : 50.f;
        go.AddComponent<ThirdPersonFollow>().shoulderOffset = {0.f, 1.f, 0.f};
        go.AddComponent<CameraNoise>();
        go.AddComponent<CameraCollider>();
        // The order of creation is the order the controller receives, so index 0 is the 60-degree
        // camera.
        cameras.emplace_back(camera);
    }
    // Added while the rig is inactive: on an active one it would wake inside this call, before
    // `cameras` is filled.
    auto& controller = rig.AddComponent<game::VirtualCameraControllerBrk_Qv>();
    controller.cameras = std::move(cameras);
    controller.baseDistance = 6.f;
    controller.maxDistance = 12.f;
    controller.bigShakeMagnitude = 2.f;
    controller.smallShakeMagnitude = 0.6f;
    controller.smallShakeDuration = 0.3f;
    // Must stay last, since this is what wakes the controller; settings made after it would come
    // too late for its wake-up.
    rig.SetActive(true);
}

}  // namespace content
