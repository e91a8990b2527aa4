#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"

struct _TTF_Font;

namespace engine {

// The glyphs labels are drawn with, rasterised from the system font on first use into one texture:
// white, with the glyph's coverage in alpha. When the texture is full it starts again empty and its
// generation moves on, so every label built on the old one rebuilds.
class GlyphAtlas {
public:
    struct Glyph {
        Rect uv;           // in the atlas, 0..1, y up
        float left = 0.f;  // the bitmap's left edge from the pen, pixels
        float width = 0.f;
        float height = 0.f;   // the bitmap spans the font's whole line height, top at the ascent
        float advance = 0.f;  // pen movement, pixels
    };
    struct FontMetrics {
        float ascent = 0.f;
        float descent = 0.f;  // negative: below the baseline
        float lineHeight = 0.f;
    };

    static GlyphAtlas& Get();
    ~GlyphAtlas();

    // False (logged once) when the font cannot be opened: labels then draw nothing.
    bool Ready();
    const Glyph* Find(char32_t codepoint, int pixelSize, bool bold);
    FontMetrics Metrics(int pixelSize, bool bold);
    float Kerning(char32_t previous, char32_t next, int pixelSize, bool bold);

    const Texture2D& texture() const { return *atlas; }
    uint32_t generation() const { return resets; }

    static constexpr int kSize = 1024;
    static constexpr int kMaxPixelSize = 160;

private:
    GlyphAtlas();
    _TTF_Font* FontFor(int pixelSize, bool bold);
    bool Place(int w, int h, int& x, int& y);
    void Reset();

    std::unique_ptr<Texture2D> atlas;
    std::map<std::tuple<int, bool>, _TTF_Font*> fonts;
    std::map<std::tuple<char32_t, int, bool>, Glyph> glyphs;
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
    uint32_t resets = 0;
    bool initialised = false;
    bool failed = false;
};

}  // namespace engine
