/*
 * Keeps one material with two sky slots and moves a blend value between them, 0 for the first and
 * 1 for the second. ChangeSkybox fills the slot that is not on show, tweens toward it and flips
 * isFirst, which tells whether the first slot is the one shown.
 */
#include "game/Gameplay/Environment/CustomBlenderK37_Qv.h"

#include <memory>

#include "engine/core/Debug.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/Tweens.h"

namespace game {

void CustomBlenderK37_Qv::SetUp() {
    currentMaterial = blendMaterial ? std::make_shared<engine::Material>(*blendMaterial)
                                    : std::make_shared<engine::Material>("Skybox/Blend");
    currentMaterial->SetTexture(kTex, defaultTexture);
    engine::Debug::Log("Custom blender");
}

void CustomBlenderK37_Qv::ChangeSkybox(const engine::Texture& texture, float timeBlend) {
    engine::RenderSettings::SetSkybox(currentMaterial);
    // isFirst starts false, so the first change replaces the default texture in slot one and
    // blends from 0 to 0, an immediate switch. The second fills slot two and goes 0 to 1, the
    // third fills slot one and goes 1 to 0.
    if (isFirst) {
        SetSecondSkybox(texture);
    } else {
        SetFirstSkybox(texture);
    }
    Blend(currentBlend, isFirst ? 1.f : 0.f, timeBlend);
    isFirst = !isFirst;
}

void CustomBlenderK37_Qv::SetFirstSkybox(const engine::Texture& texture) {
    currentMaterial->SetTexture(kTex, texture);
}
void CustomBlenderK37_Qv::SetSecondSkybox(const engine::Texture& texture) {
    currentMaterial->SetTexture(kTex2, texture);
}

void CustomBlenderK37_Qv::Blend(float startValue, float endValue, float time) {
    blendTween.Kill();
    // Held weakly, so a running tween does not keep the material alive.
    const std::weak_ptr<engine::Material> material = currentMaterial;
    engine::Ref<CustomBlenderK37_Qv> self(this);
    blendTween = engine::Tweens::Value(startValue, endValue, time, [self, material](float value) {
                     if (self) self->currentBlend = value;
                     if (auto m = material.lock()) {
                         m->SetFloat(kBlend, value);
                         // Tied to the blend: 0.5 writes 180, 1 writes 360.
                         m->SetFloat(kRotation, value * 360.f);
                     }
                 }).SetEase(blendEase);
}

}  // namespace game
