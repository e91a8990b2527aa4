#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Scripts/Pool/RecyclableObject.h"

namespace HjExtension::GUI {

// A pooled screen element that stands over a world object: after the frame's updates it moves to the
// canvas point under its target.
class TransformFollowerUI : public foundation::RecyclableObject {
public:
    // Stay over where the target stood when it was assigned.
    bool notFollowByTransform = false;
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::RectTransform> parent;
    engine::Vector2 targetAnchorPos;
    engine::Tween tween;
    engine::Vector3 targetPosition;

    TransformFollowerUI& SetParent(engine::RectTransform& value);
    TransformFollowerUI& SetFollowTarget(engine::Transform& value);
    TransformFollowerUI& ResetTransform();
    TransformFollowerUI& ResetPos();
    TransformFollowerUI& ScaleUp();
    TransformFollowerUI& ScaleDown();
    static float GetRightZAngle(const engine::Vector3& direction);

    // Where the element belongs now; false when it cannot be placed (no manager, parent or camera).
    bool TryGetFollowPosition(engine::Vector2& position);

protected:
    void Awake() override;
    void Start() override;
    void Update() override {}
    void LateUpdate() override;

private:
    engine::RectTransform& Rect();
};

}  // namespace HjExtension::GUI
