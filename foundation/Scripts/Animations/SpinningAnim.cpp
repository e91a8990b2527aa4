/*
 * Spins the object with one endless relative tween and returns it to the angles recorded in Awake,
 * which must run before Play or Stop.
 */
#include "foundation/Scripts/Animations/SpinningAnim.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace HjExtension::Animation {

void SpinningAnim::Awake() { rootRotation = transform().localEulerAngles(); }

void SpinningAnim::Play() {
    // Without this, a second Play would leave two tweens adding turns to one object.
    Stop();
    // With spinX, spinZ and reverseZ set the target is (360, 0, -360); an axis that is off adds
    // nothing, whatever its reverse flag.
    const auto turn = [](bool spin, bool reverse) { return spin ? (reverse ? -360.f : 360.f) : 0.f; };
    const engine::Vector3 target(turn(spinX, reverseX), turn(spinY, reverseY), turn(spinZ, reverseZ));
    playingTween = engine::Tweens::LocalRotate(transform(), target, timeDo, engine::RotateMode::LocalAxisAdd)
                       .SetEase(engine::Ease::Linear)
                       .SetLoops(-1, engine::LoopType::Restart)
                       .SetUpdate(alwayUpdate);
}

void SpinningAnim::Stop() {
    playingTween.Kill();
    transform().SetLocalEulerAngles(rootRotation);
}

}  // namespace HjExtension::Animation
