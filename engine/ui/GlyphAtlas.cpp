/*
 * Renders glyphs with SDL_ttf on first request and packs them into one shared texture, from which
 * labels can draw by uv. Find is the main path: it looks in the cache, gets a font from FontFor,
 * renders, asks Place for room and copies the pixels in. When the texture is full, Reset empties
 * it and packing starts over, so earlier glyphs do not outlive a later Find that has to render.
 */
#include "engine/ui/GlyphAtlas.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>

#include "engine/core/Debug.h"

namespace engine {
namespace {
// Room around each glyph, so sampling at a fraction of a pixel never picks up a neighbour.
constexpr int kPadding = 1;
}  // namespace

GlyphAtlas& GlyphAtlas::Get() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas() : atlas(std::make_unique<Texture2D>(kSize, kSize, TextureFormat::RGBA32, false)) {}

// Fonts must be closed while the library still runs, hence before TTF_Quit.
GlyphAtlas::~GlyphAtlas() {
    for (auto& [key, font] : fonts) TTF_CloseFont(font);
    if (initialised) TTF_Quit();
}

bool GlyphAtlas::Ready() {
    // A failure is final: neither the library nor a font file is tried again after one.
    if (failed) return false;
    if (!initialised) {
        if (TTF_Init() != 0) {
            Debug::LogError(std::string("[GlyphAtlas] the font library does not start: ") + TTF_GetError());
            failed = true;
            return false;
        }
        // Set before FontFor is called, since FontFor calls back into Ready while this is false;
        // the order keeps the two from recursing without end.
        initialised = true;
    }
    return FontFor(16, false) != nullptr;
}

_TTF_Font* GlyphAtlas::FontFor(int pixelSize, bool bold) {
    // Clamped before the key is made, so all sizes above the limit share one open font.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const auto key = std::make_tuple(pixelSize, bold);
    if (const auto it = fonts.find(key); it != fonts.end()) return it->second;
    if (failed || (!initialised && !Ready())) return nullptr;
    const char* file = bold ? GAME_BOLD_FONT_FILE : GAME_FONT_FILE;
    TTF_Font* font = TTF_OpenFont(file, pixelSize);
    if (!font) {
        Debug::LogError(std::string("[GlyphAtlas] the font ") + file + " does not open: " + TTF_GetError() +
                        "; labels are not drawn");
        failed = true;
        return nullptr;
    }
    fonts.emplace(key, font);
    return font;
}

GlyphAtlas::FontMetrics GlyphAtlas::Metrics(int pixelSize, bool bold) {
    TTF_Font* font = FontFor(pixelSize, bold);
    if (!font) return {};
    return {static_cast<float>(TTF_FontAscent(font)), static_cast<float>(TTF_FontDescent(font)),
            static_cast<float>(TTF_FontLineSkip(font))};
}

float GlyphAtlas::Kerning(char32_t previous, char32_t next, int pixelSize, bool bold) {
    TTF_Font* font = FontFor(pixelSize, bold);
    if (!font) return 0.f;
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font, previous, next));
}

// Packs left to right on shelves, starting a new shelf below the tallest glyph when a row is full.
// In an empty atlas a 10x12 glyph lands at (1, 1) and leaves shelfX at 11 and shelfHeight at 13,
// so the next starts at x 12. Here y counts from the top.
bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
    if (w + kPadding > kSize || h + kPadding > kSize) return false;
    if (shelfX + w + kPadding > kSize) {
        shelfY += shelfHeight;
        shelfX = 0;
        shelfHeight = 0;
    }
    if (shelfY + h + kPadding > kSize) return false;
    x = shelfX + kPadding;
    y = shelfY + kPadding;
    shelfX += w + kPadding;
    shelfHeight = std::max(shelfHeight, h + kPadding);
    return true;
}

// Pointers returned by Find dangle after this and their uvs point at wiped pixels; a changed
// resets count tells that it happened.
void GlyphAtlas::Reset() {
    glyphs.clear();
    shelfX = shelfY = shelfHeight = 0;
    std::fill_n(atlas->MutableRawData(), static_cast<size_t>(kSize) * kSize * 4, uint8_t{0});
    ++resets;
}

const GlyphAtlas::Glyph* GlyphAtlas::Find(char32_t codepoint, int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    // The key keeps the requested character even when '?' is drawn in its place below, so a
    // missing character is looked up in the font just once.
    const auto key = std::make_tuple(codepoint, pixelSize, bold);
    if (const auto it = glyphs.find(key); it != glyphs.end()) return &it->second;
    TTF_Font* font = FontFor(pixelSize, bold);
    if (!font) return nullptr;
    if (!TTF_GlyphIsProvided32(font, codepoint)) codepoint = U'?';
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return nullptr;

    Glyph glyph;
    glyph.advance = static_cast<float>(advance);
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
    if (rendered) {
        // On little-endian machines this format lies in memory as R, G, B, A, which puts the
        // coverage at byte 3 of each pixel.
        SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(rendered);
        int x = 0, y = 0;
        if (surface && !Place(surface->w, surface->h, x, y)) {
            Reset();
            // A second refusal, with the atlas empty, means the glyph is too big for it; it is
            // then cached with its advance alone, taking up space in the line but showing nothing.
            if (!Place(surface->w, surface->h, x, y)) {
                SDL_FreeSurface(surface);
                surface = nullptr;
            }
        }
        if (surface) {
            // The surface runs top-down; the atlas, like every texture here, bottom-up.
            uint8_t* out = atlas->MutableRawData();
            for (int row = 0; row < surface->h; ++row) {
                const auto* src = static_cast<const uint8_t*>(surface->pixels) + row * surface->pitch;
                // With y at 1, the glyph's top row goes to memory row kSize - 2, and later rows go
                // to lower ones.
                const int atlasRow = kSize - 1 - (y + row);
                uint8_t* dst = out + (static_cast<size_t>(atlasRow) * kSize + static_cast<size_t>(x)) * 4;
                for (int col = 0; col < surface->w; ++col) {
                    dst[col * 4 + 0] = 255;
                    dst[col * 4 + 1] = 255;
                    dst[col * 4 + 2] = 255;
                    dst[col * 4 + 3] = src[col * 4 + 3];
                }
            }
            const float size = static_cast<float>(kSize);
            // The rectangle starts at the glyph's bottom edge: its last row, y + h - 1 from the
            // top, is memory row kSize - y - h.
            glyph.uv = Rect(static_cast<float>(x) / size, static_cast<float>(kSize - y - surface->h) / size,
                            static_cast<float>(surface->w) / size, static_cast<float>(surface->h) / size);
            // Only an overhang to the left of the pen counts: a minX of -2 gives -2, a minX of 3
            // gives 0.
            glyph.left = static_cast<float>(std::min(minX, 0));
            glyph.width = static_cast<float>(surface->w);
            glyph.height = static_cast<float>(surface->h);
            atlas->Apply();
            SDL_FreeSurface(surface);
        }
    }
    return &glyphs.emplace(key, glyph).first->second;
}

}  // namespace engine
