/*
 * Loops a shake around the position recorded in Awake; Stop kills the loop and puts the object
 * back there, since a killed shake can leave it off centre.
 */
#include "foundation/Scripts/Animations/ShakingAnim.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace foundation {

void ShakingAnim::Awake() { rootPosition = transform().localPosition(); }

void ShakingAnim::Play() {
    tween = engine::Tweens::ShakePosition(transform(), timeDo, strength, 10)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Restart);
}

void ShakingAnim::Stop() {
    tween.Kill();
    transform().SetLocalPosition(rootPosition);
}

}  // namespace foundation
