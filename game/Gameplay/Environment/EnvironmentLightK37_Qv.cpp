/*
 * Smooths the light's intensity toward its target, frame by frame.
 */
#include "game/Gameplay/Environment/EnvironmentLightK37_Qv.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace game {

void EnvironmentLightK37_Qv::Update() {
    if (!_light) return;
    // At speed 1, a 0.02 s frame closes 2% of the gap; the clamp keeps a long frame from
    // overshooting.
    const float share = engine::Mathf::Clamp01(intensityUpdateSpeed * engine::Time::deltaTime());
    _light->intensity += (targetIntensity - _light->intensity) * share;
}

}  // namespace game
