/*
 * Turns a label into glyph quads in four passes over one flat list of characters. Parsing and
 * decoding fill the list with a colour, size and style per character, and the atlas then supplies
 * glyphs and advances. Line breaking assigns pen positions and index ranges, and the last pass
 * measures the lines, aligns them in the rectangle and emits the quads. Glyphs are measured in
 * pixels and scaled back by each character's units per pixel, so layout stays in the rectangle's
 * units.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/RichText.h"
#include "engine/ui/VertexHelper.h"

namespace engine {
namespace {

// Invalid bytes read as U+FFFD, so a broken string still lays out.
std::vector<char32_t> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // A sequence cut off by the end of the text becomes one replacement character and ends
        // decoding, which also keeps the loop below from reading past the view.
        if (i + static_cast<size_t>(extra) >= text.size()) {
            out.push_back(0xFFFD);
            break;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80) ok = false;
            // Each continuation byte adds six bits: C3 A9 starts as 3, then (3 << 6) | 0x29 gives
            // U+00E9.
            cp = (cp << 6) | (next & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // A bad sequence skips only its lead byte, so what follows is decoded in its own right: C3
        // 'a' 'b' gives U+FFFD, 'a', 'b'.
        i += ok ? static_cast<size_t>(extra) + 1 : 1;
    }
    return out;
}

struct Item {
    char32_t codepoint = 0;
    Color color;
    int pixelSize = 1;
    float unitsPerPixel = 1.f;
    bool bold = false;
    bool italic = false;
    const GlyphAtlas::Glyph* glyph = nullptr;
    float x = 0.f;  // pen position on its line, units
    float advance = 0.f;
};

// A half-open range [first, end) of the item list, with its size in the rectangle's units.
struct Line {
    size_t first = 0;
    size_t end = 0;
    float width = 0.f;
    float ascent = 0.f;
    float height = 0.f;
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

}  // namespace

bool TextGenerator::Populate(const Settings& s, VertexHelper& mesh) {
    GlyphAtlas& atlas = GlyphAtlas::Get();
    if (!atlas.Ready()) return false;
    const float ppu = s.pixelsPerUnit > 0.f ? s.pixelsPerUnit : 1.f;

    std::vector<Item> items;
    // Counts across runs, so the hues carry on from one rainbow run to the next instead of
    // starting over.
    int rainbowIndex = 0;
    for (const RichText::Run& run : RichText::Parse(s.text, s.color, s.fontSize, s.richText)) {
        const float wanted = static_cast<float>(run.size) * ppu;
        const int pixelSize = std::clamp(static_cast<int>(std::lround(wanted)), 1, GlyphAtlas::kMaxPixelSize);
        for (char32_t cp : DecodeUtf8(run.text)) {
            Item item;
            item.codepoint = cp;
            item.color = run.color;
            if (run.rainbow) {
                // The hue moves 0.09 per character and wraps at 1: the character with index 12
                // gets 1.08, which becomes 0.08. Only the alpha of the run's own colour survives.
                item.color =
                    Color::HSVToRGB(std::fmod(static_cast<float>(rainbowIndex++) * 0.09f, 1.f), 0.8f, 1.f);
                item.color.a = run.color.a;
            }
            item.pixelSize = pixelSize;
            // Undoes the rasterising scale. Size 20 at 1.5 pixels per unit is rasterised at 30
            // pixels, and each pixel then covers 20 / 30 of a unit. When the clamp changes the
            // pixel size, this ratio still brings the glyph back to the run's size, only less
            // sharp.
            item.unitsPerPixel = static_cast<float>(run.size) / static_cast<float>(pixelSize);
            item.bold = run.bold;
            item.italic = run.italic;
            items.push_back(item);
        }
    }

    // Advances, then lines: break at the last space before the width runs out.
    for (size_t i = 0; i < items.size(); ++i) {
        Item& item = items[i];
        // These keep a null glyph and a zero advance, so they take no room and draw nothing. Only
        // the newline ends a line further down.
        if (item.codepoint == U'\n' || item.codepoint == U'\r') continue;
        item.glyph = atlas.Find(item.codepoint, item.pixelSize, item.bold);
        item.advance = item.glyph ? item.glyph->advance * item.unitsPerPixel : 0.f;
        if (i > 0 && items[i - 1].glyph && items[i - 1].pixelSize == item.pixelSize &&
            items[i - 1].bold == item.bold)
            item.advance += atlas.Kerning(items[i - 1].codepoint, item.codepoint, item.pixelSize, item.bold) *
                            item.unitsPerPixel;
    }
    const float maxWidth = s.rect.width;
    std::vector<Line> lines;
    Line line;
    float pen = 0.f;
    size_t lastBreak = 0;  // index after the last space on this line; 0 for none
    bool hasBreak = false;
    const auto finish = [&](size_t end) {
        line.end = end;
        lines.push_back(line);
        line = Line{};
        line.first = end;
        pen = 0.f;
        hasBreak = false;
    };
    for (size_t i = 0; i < items.size(); ++i) {
        Item& item = items[i];
        if (item.codepoint == U'\n') {
            finish(i);
            // finish() starts the next line at the newline itself, so step over it and leave it in
            // no line.
            line.first = i + 1;
            continue;
        }
        // Spaces may overhang the edge, and without an earlier space on the line there is nowhere
        // to break, so a long word runs on. With a width of 50 and advances of 10, "abc defg"
        // overflows at 'e' (50 + 10). The line ends after the space, 'd' moves to 0 and 'e'
        // follows at 10.
        if (maxWidth > 0.f && !IsSpace(item.codepoint) && pen + item.advance > maxWidth + 0.01f && hasBreak) {
            // Re-flow the word after the last space onto a new line.
            finish(lastBreak);
            for (size_t k = lastBreak; k < i; ++k) {
                items[k].x = pen;
                pen += items[k].advance;
            }
        }
        item.x = pen;
        pen += item.advance;
        if (IsSpace(item.codepoint)) {
            lastBreak = i + 1;
            hasBreak = true;
        }
    }
    // Closes the last line, so even an empty text yields one line.
    finish(items.size());

    // Line metrics: trailing spaces do not count towards the width used for alignment.
    float totalHeight = 0.f;
    for (Line& l : lines) {
        float width = 0.f;
        for (size_t k = l.first; k < l.end; ++k) {
            const Item& item = items[k];
            const GlyphAtlas::FontMetrics m = atlas.Metrics(item.pixelSize, item.bold);
            l.ascent = std::max(l.ascent, m.ascent * item.unitsPerPixel);
            l.height = std::max(l.height, m.lineHeight * item.unitsPerPixel);
            if (!IsSpace(item.codepoint)) width = item.x + item.advance;
        }
        // A line without characters, such as the one between two newlines, takes its height from
        // the label's base font size, so it still leaves a gap.
        if (l.height == 0.f) {
            const GlyphAtlas::FontMetrics m = atlas.Metrics(std::max(1, s.fontSize), false);
            l.height = m.lineHeight;
            l.ascent = m.ascent;
        }
        l.width = width;
        totalHeight += l.height;
    }

    // The alignment value is row * 3 + column: 5 gives column 2 and row 1, right-aligned and
    // vertically centred.
    const int column = static_cast<int>(s.alignment) % 3;
    const int row = static_cast<int>(s.alignment) / 3;
    // Here y grows upwards, so the block is placed by its top edge and each line moves `top` down
    // by its height.
    float top = s.rect.yMax();
    if (row == 1) top = s.rect.center().y + totalHeight * 0.5f;
    if (row == 2) top = s.rect.y + totalHeight;
    for (const Line& l : lines) {
        float left = s.rect.x;
        if (column == 1) left = s.rect.center().x - l.width * 0.5f;
        if (column == 2) left = s.rect.xMax() - l.width;
        const float baseline = top - l.ascent;
        for (size_t k = l.first; k < l.end; ++k) {
            const Item& item = items[k];
            const GlyphAtlas::Glyph* g = item.glyph;
            if (!g || g->width <= 0.f || IsSpace(item.codepoint)) continue;
            const float u = item.unitsPerPixel;
            const float x0 = left + item.x + g->left * u;
            const float x1 = x0 + g->width * u;
            // The quad hangs from the font's ascent above the shared baseline, so runs of
            // different sizes on one line stand on the same baseline.
            const float y1 = baseline + atlas.Metrics(item.pixelSize, item.bold).ascent * u;
            const float y0 = y1 - g->height * u;
            // Italics are a shear: only the two top corners move right, by a fifth of the glyph's
            // height, so 20 units tall leans by 4.
            const float slant = item.italic ? (y1 - y0) * 0.2f : 0.f;
            const Rect& uv = g->uv;
            // A glyph starts at its top left: effects that colour letters count corners in that order.
            mesh.AddUIVertexQuad({UIVertex{{x0 + slant, y1, 0.f}, item.color, {uv.x, uv.yMax()}},
                                  UIVertex{{x1 + slant, y1, 0.f}, item.color, {uv.xMax(), uv.yMax()}},
                                  UIVertex{{x1, y0, 0.f}, item.color, {uv.xMax(), uv.y}},
                                  UIVertex{{x0, y0, 0.f}, item.color, {uv.x, uv.y}}});
        }
        top -= l.height;
    }
    return true;
}

}  // namespace engine
