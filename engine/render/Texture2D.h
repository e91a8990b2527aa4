#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {

enum class TextureFormat { ARGB32, RGBA32, RGB24 };

// A texture made at run time (a read-back of a render target). Its "pixels" are the names of the objects
// the read-back copied. Each one counts in LiveCount from construction to destruction: the holder that
// drops its last handle releases it.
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
    // target or when the rectangle does not fit inside both.
    void ReadPixels(const Rect& source, int destX, int destY);
    // Uploads what was read; until then the texture shows what it showed before.
    void Apply();

    const std::vector<std::string>& pixels() const { return shown; }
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
};

using Texture2DPtr = std::shared_ptr<Texture2D>;

}  // namespace engine
