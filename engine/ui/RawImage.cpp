/*
 * Draws the texture as one quad: the rectangle's corners, from bottom-left through top-left, pair
 * with the same corners of `uvRect`, which also goes into the digest so that changing it changes
 * the value.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/MeshDigest.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

void RawImage::OnPopulateMesh(VertexHelper& mesh) {
    const Rect r = rectTransform().rect();
    const Rect& uv = uvRect;
    mesh.AddUIVertexQuad({UIVertex{{r.x, r.y, 0.f}, color, {uv.x, uv.y}},
                          UIVertex{{r.x, r.yMax(), 0.f}, color, {uv.x, uv.yMax()}},
                          UIVertex{{r.xMax(), r.yMax(), 0.f}, color, {uv.xMax(), uv.yMax()}},
                          UIVertex{{r.xMax(), r.y, 0.f}, color, {uv.xMax(), uv.y}}});
}

void RawImage::DigestMeshInputs(MeshDigest& digest) const {
    // Base inputs go first, since the digest depends on order.
    Graphic::DigestMeshInputs(digest);
    digest.Add(uvRect);
}

}  // namespace engine
