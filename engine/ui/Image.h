#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A sprite drawn over the rectangle, in its colour times the sprite's tone; a filled image shows
// `fillAmount` of it (bars, count-downs).
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    Sprite sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return fill; }
    // Clamped to [0, 1].
    void SetFillAmount(float value);
    // The rectangle takes the sprite's own size; nothing without a sprite.
    void SetNativeSize();

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;
    void DigestMeshInputs(MeshDigest& digest) const override;

private:
    float fill = 1.f;
};

}  // namespace engine
