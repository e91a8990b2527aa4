/*
 * Places a camera at the pose of the virtual camera chosen for it, easing over when the choice
 * changes. Tick updates the blend, then writes the result to the transform and the Camera beside
 * it. The pose last written stays in shown, from which the next blend starts, so OnEnable seeds it
 * from the object before registering with the service.
 */
#include "engine/camera/CameraBrain.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/camera/VirtualCameraService.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
float Shape(CameraBrain::BlendStyle style, float t) {
    // Slow at both ends: a quarter of the way through, t = 0.25 gives about 0.156.
    if (style == CameraBrain::BlendStyle::EaseInOut) return t * t * (3.f - 2.f * t);
    return t;
}
}  // namespace

float CameraBrain::BlendProgress() const {
    if (!blending || duration <= 0.f) return 1.f;
    return std::clamp(elapsed / duration, 0.f, 1.f);
}

void CameraBrain::Tick(VirtualCamera* chosen, float scaledDelta, float unscaledDelta) {
    if (chosen != live.get()) {
        const bool hadLive = static_cast<bool>(live) || blending;
        previous = live;
        live = chosen;
        from = shown;
        // No time is added on the frame of the change, so a blend's first frame still shows the
        // old view.
        elapsed = 0.f;
        duration = defaultBlend.style == BlendStyle::Cut ? 0.f : defaultBlend.time;
        // The first camera, and a brain that loses every camera, cut.
        blending = hadLive && chosen && duration > 0.f;
    } else if (blending) {
        elapsed += ignoreTimeScale ? unscaledDelta : scaledDelta;
        if (elapsed >= duration) blending = false;
    }
    // Without a live camera the object stays where it was last put.
    if (!live) return;
    // Computed afresh each tick, so a blend heads for a moving camera's present pose.
    const CameraPose target = live->ComputePose();
    if (blending) {
        const float t = Shape(defaultBlend.style, BlendProgress());
        shown = {Vector3::Lerp(from.position, target.position, t),
                 Quaternion::Slerp(from.rotation, target.rotation, t),
                 from.fieldOfView + (target.fieldOfView - from.fieldOfView) * t};
    } else {
        shown = target;
    }
    transform().SetPositionAndRotation(shown.position, shown.rotation);
    if (auto* lens = GetComponent<Camera>()) lens->fieldOfView = shown.fieldOfView;
}

void CameraBrain::OnEnable() {
    const auto* lens = GetComponent<Camera>();
    shown = {transform().position(), transform().rotation(), lens ? lens->fieldOfView : 60.f};
    Runtime::Current().Service<VirtualCameraService>().AddBrain(*this);
}

void CameraBrain::OnDisable() {
    // The runtime or the service may already be gone at this point, so both are checked.
    if (!Runtime::HasCurrent()) return;
    if (auto* service = Runtime::Current().FindService<VirtualCameraService>()) service->RemoveBrain(*this);
}

}  // namespace engine
