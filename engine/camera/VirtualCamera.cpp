/*
 * Works out the pose a virtual camera asks for without moving its transform. ComputePose starts
 * from that transform and the lens, then applies follow body, look-at target and noise in this
 * order, each building on the result before it. Enabling registers the camera with
 * VirtualCameraService, whose returned number becomes its enable order.
 */
#include "engine/camera/VirtualCamera.h"

#include <cmath>
#include <numbers>

#include "engine/camera/CameraNoise.h"
#include "engine/camera/ThirdPersonFollow.h"
#include "engine/camera/VirtualCameraService.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

CameraPose VirtualCamera::ComputePose() const {
    CameraPose pose{transform().position(), transform().rotation(), fieldOfView};
    const ThirdPersonFollow* body = GetComponent<ThirdPersonFollow>();
    if (follow && body && body->enabled()) {
        const Quaternion turn = follow->rotation();
        // An unrotated target at the origin, with offset (1, 0, 0) and distance 2, puts the camera
        // one unit along x and two units against forward.
        pose.position =
            follow->position() + turn * body->shoulderOffset - turn * Vector3::forward * body->cameraDistance;
        pose.rotation = turn;
    }
    if (lookAt) {
        const Vector3 view = lookAt->position() - pose.position;
        // A target on the camera itself gives no direction: keep the last rotation.
        if (view.sqrMagnitude() > 1e-8f) pose.rotation = Quaternion::LookRotation(view);
    }
    const CameraNoise* noise = GetComponent<CameraNoise>();
    if (noise && noise->enabled() && noise->amplitudeGain != 0.f) {
        // Two sines of unrelated rates read as a shake and give the same frames for the same inputs.
        const double phase = 2.0 * std::numbers::pi * noise->frequencyGain * Time::timeAsDouble();
        const auto x = static_cast<float>(std::sin(phase));
        const auto y = static_cast<float>(std::sin(phase * 1.37 + 1.1));
        // The shift follows the camera's own x and y axes once its aim is settled, so a shake
        // moves the view without turning it.
        pose.position += pose.rotation * Vector3(x, y, 0.f) * noise->amplitudeGain;
    }
    return pose;
}

void VirtualCamera::OnEnable() {
    enabledAt = Runtime::Current().Service<VirtualCameraService>().AddCamera(*this);
}

void VirtualCamera::OnDisable() {
    if (!Runtime::HasCurrent()) return;
    if (auto* service = Runtime::Current().FindService<VirtualCameraService>()) service->RemoveCamera(*this);
}

}  // namespace engine
