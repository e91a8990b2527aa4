/*
 * Turns the behaviours' wishes into input: a direction on the "Move" stick, touches and key
 * presses. NewFrame has to run before the behaviours, since it drops the readings of the last
 * frame and lifts the keys pressed then. The stick is released through Halt or Stop, and the stop
 * count lets walks notice that they were interrupted.
 */
#include "app/AutoPlay/Pilot.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/input/InputService.h"
#include "engine/services/AdMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace app {

void Pilot::NewFrame() {
    look.Forget();
    for (const engine::KeyCode key : keysDown) input.ReleaseKey(key);
    keysDown.clear();
}

void Pilot::Steer(const engine::Vector3& at, const engine::Vector3& to) {
    // The stick is read relative to the camera's view, flattened; without a camera, world axes.
    engine::Vector3 forward{0.f, 0.f, 1.f};
    engine::Vector3 right{1.f, 0.f, 0.f};
    if (const engine::Camera* camera = look.MainCamera()) {
        const engine::Vector3 f = camera->transform().forward();
        const float length = std::sqrt(f.x * f.x + f.z * f.z);
        // A camera looking straight down has no direction over the ground; dividing by its
        // near-zero length is avoided and the world axes stay.
        if (length > 1e-3f) {
            forward = {f.x / length, 0.f, f.z / length};
            right = {forward.z, 0.f, -forward.x};
        }
    }
    const float dx = to.x - at.x;
    const float dz = to.z - at.z;
    const float length = std::sqrt(dx * dx + dz * dz);
    if (length < 1e-3f) return;
    // Projects the way onto the camera's axes. With forward (1, 0, 0), right is (0, 0, -1), so a
    // target toward +x gives the stick (0, 1). The stick is at full length whatever the distance.
    const float x = (dx * right.x + dz * right.z) / length;
    const float y = (dx * forward.x + dz * forward.z) / length;
    input.SetActionValue("Move", {x, y});
    moving = true;
}

void Pilot::Halt() {
    if (moving) input.ReleaseAction("Move");
    moving = false;
}

void Pilot::Stop() {
    Halt();
    ++stops;
}

std::optional<engine::Vector2> Pilot::CentreOf(const engine::Button& button) {
    const engine::RectTransform* rect = engine::RectTransform::Find(button.transform());
    if (!rect) return std::nullopt;
    engine::Vector3 sum;
    for (const auto& corner : rect->GetWorldCorners()) sum = sum + corner;
    // The mean of the four corners, so x from 100 to 300 gives 200.
    return engine::Vector2{sum.x / 4.f, sum.y / 4.f};
}

void Pilot::Tap(const engine::Button& button) {
    const auto centre = CentreOf(button);
    // A button without a centre is neither touched nor counted, and TapDue keeps its old time.
    if (!centre) return;
    input.TouchDown(0, *centre);
    input.TouchUp(0);
    lastTapAt = Now();
    ++taps;
}

void Pilot::TapKey(engine::KeyCode key) {
    input.PressKey(key);
    keysDown.push_back(key);
}

bool Pilot::TapDue(double seconds) const { return lastTapAt < 0.0 || Now() - lastTapAt >= seconds; }

bool Pilot::WatchingVideo() const { return engine::AdMediation::Get().IsShowingFullscreenAd(); }

double Pilot::Now() { return engine::Time::unscaledTimeAsDouble(); }

}  // namespace app
