#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tween.h"

namespace SimpleCharacter {

// Turns the character's visual smoothly toward a target rotation; tweened turns on request.
class CharacterRotatorQx : public engine::Component {
public:
    float rotationSpeed = 15.f;
    bool isDoingTween = false;
    engine::Tween rotateTween;
    engine::Quaternion targetRotation = engine::Quaternion::identity;

    void SetRotation(engine::Quaternion rotation);
    void SetTargetRotation(engine::Quaternion rotation) { targetRotation = rotation; }
    void RotateTo(engine::Quaternion rotation, float time);
    // A full spin on every axis in a second; the per-frame turn toward the old target resumes after.
    void RotateAround(std::function<void()> finish = {});

protected:
    void Update() override;
};

}  // namespace SimpleCharacter
