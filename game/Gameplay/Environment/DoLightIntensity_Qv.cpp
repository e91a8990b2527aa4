/*
 * Drops the light to 0 and tweens it up to Intensity over half a second.
 */
#include "game/Gameplay/Environment/DoLightIntensity_Qv.h"

#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace game {

void DoLightIntensity_Qv::DoLight() {
    // Comes before the light test and the reset, so an earlier fade cannot keep writing over the
    // new one.
    tween.Kill();
    if (!light) return;
    light->intensity = 0.f;
    engine::Ref<engine::Light> target = light;
    tween = engine::Tweens::To([target] { return target ? target->intensity : 0.f; },
                               [target](float value) {
                                   if (target) target->intensity = value;
                               },
                               Intensity, kFadeTime)
                .SetEase(engine::Ease::InOutSine)
                .SetTarget(*light);
}

}  // namespace game
