#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// A label. Rich-text and animated-text tags stay in `text` exactly as written; the layout happens only
// when something draws it.
class Text : public Graphic {
public:
    using Alignment = TextAnchor;

    std::string text;
    int fontSize = 14;
    bool richText = true;
    Alignment alignment = Alignment::UpperLeft;

    const Texture2D* mainTexture() const override;

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;
    void DigestMeshInputs(MeshDigest& digest) const override;
};

}  // namespace engine
