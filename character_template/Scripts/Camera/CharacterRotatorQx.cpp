/*
 * Eases its transform toward targetRotation on each update unless a tween owns the rotation.
 * RotateTo and RotateAround kill the previous tween and set isDoingTween, which holds Update back
 * until completion clears it.
 */
#include "character_template/Scripts/Camera/CharacterRotatorQx.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"

namespace SimpleCharacter {

using engine::Quaternion;

void CharacterRotatorQx::Update() {
    if (isDoingTween) return;
    const float t = engine::Mathf::Clamp(rotationSpeed * engine::Time::deltaTime(), 0.f, 1.f);
    transform().SetRotation(Quaternion::Lerp(transform().rotation(), targetRotation, t));
}

void CharacterRotatorQx::SetRotation(Quaternion rotation) {
    targetRotation = rotation;
    transform().SetRotation(rotation);
}

void CharacterRotatorQx::RotateTo(Quaternion rotation, float time) {
    // Matches the tween's end, so Update does not turn the transform back once it resumes.
    targetRotation = rotation;
    rotateTween.Kill();
    isDoingTween = true;
    rotateTween = engine::Tweens::RotateQuaternion(transform(), rotation, time).OnComplete([this] {
        isDoingTween = false;
    });
}

void CharacterRotatorQx::RotateAround(std::function<void()> finish) {
    rotateTween.Kill();
    isDoingTween = true;
    // Relative whole turns bring the transform back to the orientation it started from.
    rotateTween = engine::Tweens::LocalRotate(transform(), {360.f, 360.f, 360.f}, 1.f,
                                              engine::RotateMode::FastBeyond360)
                      .SetRelative()
                      .OnComplete([this, finish = std::move(finish)] {
                          // Runs while the flag is still set, so Update takes over only after the
                          // callback returns.
                          if (finish) finish();
                          isDoingTween = false;
                      });
}

}  // namespace SimpleCharacter
