#pragma once

#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A texture drawn over the rectangle, tinted by the colour; `uvRect` is the part of the texture shown.
// It shares the texture with whoever made it: setting another drops its handle on the old one.
class RawImage : public Graphic {
public:
    Texture2DPtr texture;
    Rect uvRect{0.f, 0.f, 1.f, 1.f};

    const Texture2D* mainTexture() const override { return texture.get(); }

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;
    void DigestMeshInputs(MeshDigest& digest) const override;
};

}  // namespace engine
