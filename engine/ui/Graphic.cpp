/*
 * Builds and caches the mesh a graphic is drawn with. GetMesh hashes whatever DigestMeshInputs
 * reports, calls OnPopulateMesh only when the hash differs or a rebuild was forced, then runs the
 * enabled mesh effects over a copy. A subclass that reads more state while populating must also
 * add it to the digest, or a change to that state leaves the old mesh on screen.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/MeshDigest.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

// `built` never holds effect output, so effects can be applied afresh on each call without piling
// up.
struct Graphic::MeshCache {
    VertexHelper built;
    VertexHelper modified;
    uint64_t digest = 0;
};

Graphic::Graphic() = default;
Graphic::~Graphic() = default;

RectTransform& Graphic::rectTransform() { return RectTransform::Of(gameObject()); }

const RectTransform& Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(true); }

float Graphic::EffectiveAlpha() const { return color.a * CanvasGroup::EffectiveAlpha(gameObject()); }

void Graphic::Awake() { RectTransform::Of(gameObject()); }

const VertexHelper& Graphic::GetMesh() {
    if (!meshCache) meshCache = std::make_unique<MeshCache>();
    MeshDigest digest;
    DigestMeshInputs(digest);
    // forceRebuild starts true, so the first call populates the mesh whatever the digest is.
    if (forceRebuild || digest.value() != meshCache->digest) {
        meshCache->built.Clear();
        OnPopulateMesh(meshCache->built);
        meshCache->digest = digest.value();
        forceRebuild = false;
    }
    bool modified = false;
    for (BaseMeshEffect* effect : GetComponents<BaseMeshEffect>()) {
        if (!effect->enabled()) continue;
        // Copied once, before the first enabled effect; later effects then work on the result of
        // earlier ones.
        if (!modified) meshCache->modified = meshCache->built;
        modified = true;
        effect->ModifyMesh(meshCache->modified);
    }
    return modified ? meshCache->modified : meshCache->built;
}

void Graphic::OnPopulateMesh(VertexHelper& mesh) {
    const Rect r = rectTransform().rect();
    mesh.AddUIVertexQuad({UIVertex{{r.x, r.y, 0.f}, color, {0.f, 0.f}},
                          UIVertex{{r.x, r.yMax(), 0.f}, color, {0.f, 1.f}},
                          UIVertex{{r.xMax(), r.yMax(), 0.f}, color, {1.f, 1.f}},
                          UIVertex{{r.xMax(), r.y, 0.f}, color, {1.f, 0.f}}});
}

void Graphic::DigestMeshInputs(MeshDigest& digest) const { digest.Add(rectTransform().rect()).Add(color); }

}  // namespace engine
