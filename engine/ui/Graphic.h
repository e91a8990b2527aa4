#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace engine {

class Canvas;
class MeshDigest;
class RectTransform;
class Texture2D;
class VertexHelper;

// Something drawn on a canvas: a colour over its rectangle. A raycast target catches pointers over its
// rectangle (while it is enabled, active and not under a group that lets raycasts through). Its mesh is
// built only when something draws it, and again only once what it is built from has changed.
class Graphic : public Component {
public:
    Color color = Color::white;
    bool raycastTarget = true;
    // Drawn with this material instead of the default UI one when set; a sprite keeps its own slot.
    std::shared_ptr<Material> material;

    RectTransform& rectTransform();
    const RectTransform& rectTransform() const;
    // The nearest canvas above (or on) this object.
    Canvas* canvas() const;
    // Alpha with the canvas groups above applied.
    float EffectiveAlpha() const;

    // What is drawn: the graphic's own vertices (rebuilt when dirty), rewritten by the enabled mesh
    // effects on its object. Valid until the next call.
    const VertexHelper& GetMesh();
    // The next GetMesh rebuilds even though no input it watches changed.
    void SetVerticesDirty() { forceRebuild = true; }
    // The texture the mesh samples; none draws it in its vertex colours alone.
    virtual const Texture2D* mainTexture() const { return nullptr; }

    Graphic();
    ~Graphic() override;

protected:
    void Awake() override;
    // The default mesh: the rectangle as one quad in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& mesh);
    // Feeds everything OnPopulateMesh reads into the digest; the base adds the rectangle and the colour.
    virtual void DigestMeshInputs(MeshDigest& digest) const;

private:
    struct MeshCache;
    std::unique_ptr<MeshCache> meshCache;
    bool forceRebuild = true;
};

}  // namespace engine
