/*
 * Runs a hand in an endless loop along the path points and listens to the joystick to end the
 * hint. The first input past the threshold hides this object, stops the tween and raises OnHidden.
 */
#include "variant/Scripts/GUI/MovingTutorial_Qv.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/Scripts/GUI/Joystick/ControlPositionJoyStick.h"

namespace variant {

void MovingTutorial_Qv::Start() {
    DoAnim();
    onMoveInput = foundation::ControlPositionJoyStick::OnChangeMoveInput.Subscribe(
        [this](engine::Vector2 input) { OnChangeMovementInput(input); });
}

void MovingTutorial_Qv::DoAnim() {
    std::vector<engine::Vector3> points;
    points.reserve(paths.size());
    for (const auto& point : paths) {
        // Null points are skipped, so a gap in the list shortens the path.
        if (point) points.push_back(point->localPosition());
    }
    if (!hand || points.empty()) {
        engine::Debug::LogWarning("[MovingTutorial] " + gameObject().name() + ": no hand or no path to show");
        return;
    }
    // A second call must stop the earlier loop first, or two tweens would move the same hand.
    handTween.Kill();
    // Reads the first point before the vector is moved into the tween.
    hand->SetLocalPosition(points.front());
    handTween =
        engine::Tweens::LocalPath(*hand, std::move(points), time, engine::PathType::Linear, kPathResolution)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Restart);
}

void MovingTutorial_Qv::OnChangeMovementInput(engine::Vector2 input) {
    if (std::abs(input.x) <= kMoveThreshold && std::abs(input.y) <= kMoveThreshold) return;
    // Input that arrives once the object is hidden stops here, so OnHidden is not raised again.
    if (!gameObject().activeSelf()) return;
    gameObject().SetActive(false);
    handTween.Kill();  // nobody sees the hand again
    OnHidden.Invoke();
}

}  // namespace variant
