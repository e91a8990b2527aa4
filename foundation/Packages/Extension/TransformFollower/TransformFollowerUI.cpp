/*
 * Moves a UI element each LateUpdate to the canvas point that TransformFollowerManager computes
 * for its target. SetFollowTarget and SetParent supply the two inputs, and ResetPos then places
 * the element at once instead of at the next LateUpdate. If no position can be worked out, the
 * element stays where it is. The scale tweens share one handle, so starting one ends the other.
 */
#include "foundation/Packages/Extension/TransformFollower/TransformFollowerUI.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "foundation/Packages/Extension/TransformFollower/TransformFollowerManager.h"

namespace HjExtension::GUI {

void TransformFollowerUI::Awake() {
    RecyclableObject::Awake();
    rect = &engine::RectTransform::Of(gameObject());
}

engine::RectTransform& TransformFollowerUI::Rect() {
    // Looked up here as well, so that a call made before Awake still finds the rectangle.
    if (!rect) rect = &engine::RectTransform::Of(gameObject());
    return *rect.get();
}

void TransformFollowerUI::Start() {
    // A parent in the hierarchy takes the place of one given earlier through SetParent.
    if (engine::Transform* p = transform().parent()) parent = engine::RectTransform::Find(*p);
}

TransformFollowerUI& TransformFollowerUI::SetParent(engine::RectTransform& value) {
    parent = &value;
    return *this;
}

TransformFollowerUI& TransformFollowerUI::SetFollowTarget(engine::Transform& value) {
    target = &value;
    // Remembered for notFollowByTransform, which goes on using this point after the target moves
    // or is gone.
    targetPosition = value.position();
    return *this;
}

TransformFollowerUI& TransformFollowerUI::ResetTransform() {
    transform().SetLocalRotation(engine::Quaternion::identity);
    transform().SetLocalScale(engine::Vector3::one);
    return *this;
}

TransformFollowerUI& TransformFollowerUI::ResetPos() {
    engine::Vector2 position;
    if (TryGetFollowPosition(position)) Rect().SetAnchoredPosition(position);
    // Read back from the rectangle, so it is right even when no new position could be set.
    targetAnchorPos = Rect().anchoredPosition();
    return *this;
}

TransformFollowerUI& TransformFollowerUI::ScaleUp() {
    tween.Kill();
    tween = engine::Tweens::Scale(transform(), 1.3f, 0.2f).SetEase(engine::Ease::InOutSine);
    return *this;
}

TransformFollowerUI& TransformFollowerUI::ScaleDown() {
    tween.Kill();
    tween = engine::Tweens::Scale(transform(), 1.f, 0.2f).SetEase(engine::Ease::InOutSine);
    return *this;
}

float TransformFollowerUI::GetRightZAngle(const engine::Vector3& direction) {
    // The factor is 180/π, radians to degrees: direction (0, 1) gives 90 and (-1, 0) gives 180.
    return std::atan2(direction.y, direction.x) * 57.29578f;
}

bool TransformFollowerUI::TryGetFollowPosition(engine::Vector2& position) {
    if (notFollowByTransform || target) {
        TransformFollowerManager* manager = TransformFollowerManager::Ins();
        if (!manager || !parent) return false;
        // The fixed point is chosen first, so `target` is read only when the condition above has
        // found it set.
        const engine::Vector3 world = notFollowByTransform ? targetPosition : target->position();
        return manager->TryGetAnchorPos(*parent, world, position);
    }
    // With no target to follow the element rests at this fixed anchored position, which counts as
    // success.
    position = engine::Vector2(100.f, 100.f);
    return true;
}

void TransformFollowerUI::LateUpdate() {
    engine::Vector2 position;
    if (!TryGetFollowPosition(position)) return;
    targetAnchorPos = position;
    Rect().SetAnchoredPosition(position);
}

}  // namespace HjExtension::GUI
