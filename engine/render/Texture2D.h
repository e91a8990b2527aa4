#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

enum class TextureFormat { ARGB32, RGBA32, RGB24 };

// A texture made at run time (a read-back of a render target, a glyph atlas). It keeps its pixels on the
// CPU, rows from the bottom up; Apply hands them to the drawing. A read-back also copies the names of the
// objects the target's last render drew, which is all a run without drawing has. Each one counts in
// LiveCount from construction to destruction: the holder that drops its last handle releases it.
class Texture2D {
public:
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);
    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    int width() const { return w; }
    int height() const { return h; }
    TextureFormat format() const { return textureFormat; }
    bool hasMipChain() const { return mipmaps; }

    // Copies `source` of the active render target to (destX, destY); nothing (logged) without an active
    // target or when the rectangle does not fit inside both. The pixels come only where something draws.
    void ReadPixels(const Rect& source, int destX, int destY);
    // Uploads what was read or set; until then the texture shows what it showed before.
    void Apply();

    // Outside the texture, and before anything was written, a pixel reads clear.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    // width * height * 4 bytes of RGBA, rows from the bottom; empty until something is written.
    const std::vector<uint8_t>& rawData() const { return rgba; }
    // The same, allocated (clear) on first use, for writers of whole rows.
    uint8_t* MutableRawData();

    // The objects the last applied read-back copied, in draw order.
    const std::vector<std::string>& drawnObjects() const { return shown; }
    int applyCount() const { return applies; }

    static int LiveCount();

private:
    int w;
    int h;
    TextureFormat textureFormat;
    bool mipmaps;
    int applies = 0;
    std::vector<std::string> read;
    std::vector<std::string> shown;
    std::vector<uint8_t> rgba;
};

using Texture2DPtr = std::shared_ptr<Texture2D>;

}  // namespace engine
