#pragma once

#include <cstdint>
#include <map>

#include "engine/render/GL.h"

namespace engine {

class Texture2D;

// The GPU copies of run-time textures, uploaded again whenever the texture was applied since.
class GLTextureCache {
public:
    GLTextureCache();
    ~GLTextureCache();
    GLTextureCache(const GLTextureCache&) = delete;
    GLTextureCache& operator=(const GLTextureCache&) = delete;

    // A plain white texel for null, or a texture with no pixels applied yet.
    GLuint TextureFor(const Texture2D* texture);
    void Forget(const Texture2D& texture);

private:
    struct Entry {
        GLuint id = 0;
        int version = -1;
    };
    GLuint white = 0;
    std::map<const Texture2D*, Entry> entries;
};

}  // namespace engine
