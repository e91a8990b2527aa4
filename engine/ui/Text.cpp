#include "engine/ui/Text.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/MeshDigest.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGenerator.h"

namespace engine {
namespace {
// Glyphs are rasterised at the size they cover on screen; world-space canvases are far smaller per unit
// than a pixel, so they rasterise as if one unit were a pixel.
float PixelsPerUnit(const Text& label) {
    const Canvas* owner = label.canvas();
    if (!owner || const_cast<Canvas*>(owner)->rootCanvas().renderMode == RenderMode::WorldSpace) return 1.f;
    return owner->scaleFactor();
}
}  // namespace

const Texture2D* Text::mainTexture() const { return &GlyphAtlas::Get().texture(); }

void Text::OnPopulateMesh(VertexHelper& mesh) {
    TextGenerator::Populate({.text = text,
                             .color = color,
                             .fontSize = fontSize,
                             .richText = richText,
                             .alignment = alignment,
                             .rect = rectTransform().rect(),
                             .pixelsPerUnit = PixelsPerUnit(*this)},
                            mesh);
}

void Text::DigestMeshInputs(MeshDigest& digest) const {
    Graphic::DigestMeshInputs(digest);
    digest.Add(std::string_view(text))
        .Add(fontSize)
        .Add(richText)
        .Add(static_cast<int>(alignment))
        .Add(PixelsPerUnit(*this))
        .Add(static_cast<uint64_t>(GlyphAtlas::Get().generation()));
}

}  // namespace engine
