#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "foundation/Scripts/Animations/LoopingAnim.h"

namespace foundation {

// Tints the object's sprite renderer (or, without one, its image) through a list of colours, one tween of
// `timeDo` seconds each, endlessly.
class ColoringAnim : public HjExtension::Animation::LoopingAnim {
public:
    float timeDo = 0.f;
    engine::Ease ease = engine::Ease::InOutSine;
    std::vector<engine::Color> colors;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::Image> image;

    std::string ID() const { return "ColoringAnim" + std::to_string(GetInstanceID()); }

    bool MustStartInEnable() const override { return false; }
    void Play() override;
    void Stop() override;

protected:
    void Awake() override;

private:
    engine::Routine IEColoring();
};

}  // namespace foundation
