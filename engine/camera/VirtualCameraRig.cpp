/*
 * Switches, aims, frames and shakes the virtual cameras in a list the caller owns. Nothing is
 * stored here, so the caller has to keep the index Switch returns and pass it back next time.
 * Going live is just a matter of the enabled flag. Shake raises a noise amplitude and leaves Calm
 * to bring it down later.
 */
#include "engine/camera/VirtualCameraRig.h"

#include "engine/camera/CameraCollider.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/ThirdPersonFollow.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace engine {

namespace {
// Seconds the fade in Calm lasts, on top of the duration given to Shake: a shake of 0.5 seconds is
// still after 1.5.
constexpr float kCalmTime = 1.f;
}

VirtualCamera* VirtualCameraRig::LiveFirst(const Cameras& cameras) {
    for (const auto& camera : cameras) {
        if (camera) camera->SetEnabled(false);
    }
    // An empty first entry gives null and leaves the whole list off; no later camera steps in for
    // it.
    VirtualCamera* first = cameras.empty() ? nullptr : cameras.front().get();
    if (first) first->SetEnabled(true);
    return first;
}

int VirtualCameraRig::Switch(const Cameras& cameras, int index) {
    if (cameras.empty()) return index;
    SetLive(cameras, index, false);
    // With three cameras, 1 gives 2 and 2 gives 0. An index outside the list, such as -1 or 7,
    // also gives 0, and SetLive ignores it above.
    const int next = index + 1 >= static_cast<int>(cameras.size()) || index < 0 ? 0 : index + 1;
    SetLive(cameras, next, true);
    return next;
}

VirtualCamera* VirtualCameraRig::SetLive(const Cameras& cameras, int index, bool live) {
    if (index < 0 || index >= static_cast<int>(cameras.size())) return nullptr;
    VirtualCamera* camera = cameras[index].get();
    if (camera) camera->SetEnabled(live);
    return camera;
}

void VirtualCameraRig::Follow(VirtualCamera* camera, Transform* target) {
    if (!camera) return;
    // A null target clears both, and ComputePose then falls back to the camera's own transform.
    camera->follow = target;
    camera->lookAt = target;
}

void VirtualCameraRig::SetFollowDistance(const Cameras& cameras, float distance) {
    for (const auto& camera : cameras) {
        if (!camera) continue;
        if (auto* follow = camera->GetComponent<ThirdPersonFollow>()) follow->cameraDistance = distance;
    }
}

void VirtualCameraRig::SetFieldOfView(const Cameras& cameras, float degrees) {
    for (const auto& camera : cameras) {
        if (camera) camera->fieldOfView = degrees;
    }
}

VirtualCameraRig::Colliders VirtualCameraRig::CollidersUnder(const GameObject& root) {
    Colliders colliders;
    for (CameraCollider* collider : root.GetComponentsInChildren<CameraCollider>(true))
        colliders.emplace_back(collider);
    return colliders;
}

void VirtualCameraRig::ToggleColliders(const Colliders& colliders, bool value) {
    for (const auto& collider : colliders) {
        if (collider) collider->SetEnabled(value);
    }
}

CameraNoise* VirtualCameraRig::Shake(VirtualCamera* camera, float magnitude, float duration) {
    CameraNoise* noise = camera ? camera->GetComponent<CameraNoise>() : nullptr;
    if (!noise) return nullptr;
    noise->amplitudeGain = magnitude;
    // Bound to the channel, not to the controller: a later shake of another camera leaves this fade alone.
    Ref<CameraNoise> channel(noise);
    Tweens::DelayedCall(
        duration, [channel] { Calm(channel.get()); }, false)
        .SetTarget(*noise);
    return noise;
}

void VirtualCameraRig::Calm(CameraNoise* noise) {
    if (!noise) return;
    Ref<CameraNoise> channel(noise);
    // The noise may be destroyed while the fade runs, so getter and setter each test the reference
    // before touching it.
    Tweens::To([channel] { return channel ? channel->amplitudeGain : 0.f; },
               [channel](float value) {
                   if (channel) channel->amplitudeGain = value;
               },
               0.f, kCalmTime)
        .SetTarget(*noise);
}

}  // namespace engine
