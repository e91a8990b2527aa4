#pragma once

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "foundation/Scripts/Common/Singleton.h"

namespace game {

// Blends the sky between two cubemaps on its own copy of the blend material. The slots alternate, so
// each change blends from the sky shown now, turning the sky once around on the way.
class CustomBlenderK37_Qv : public foundation::Singleton<CustomBlenderK37_Qv> {
public:
    static constexpr const char* kTex = "_Tex";
    static constexpr const char* kTex2 = "_Tex2";
    static constexpr const char* kBlend = "_BlendCubemaps";
    static constexpr const char* kRotation = "_Rotation";

    engine::MaterialPtr blendMaterial;
    engine::Texture defaultTexture;
    engine::Ease blendEase = engine::Ease::Linear;
    engine::Tween blendTween;
    engine::MaterialPtr currentMaterial;
    bool isFirst = false;
    float currentBlend = 0.f;

    void ChangeSkybox(const engine::Texture& texture, float timeBlend);
    void SetFirstSkybox(const engine::Texture& texture);
    void SetSecondSkybox(const engine::Texture& texture);
    void Blend(float startValue, float endValue, float time);

protected:
    void SetUp() override;
};

}  // namespace game
