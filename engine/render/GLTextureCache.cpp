/*
 * Keeps one GL texture per Texture2D, keyed by address, and hands out its name for drawing. Each
 * entry remembers the apply count it was uploaded at, so pixels are sent again only when that
 * count has changed. Forget must be called before a texture's address can be reused, or the new
 * texture would find the old entry.
 */
#include "engine/render/GLTextureCache.h"

#include "engine/render/Texture2D.h"

namespace engine {

GLTextureCache::GLTextureCache() {
    // White leaves a colour unchanged when multiplied by it, so untextured drawing can share the
    // textured path.
    const uint8_t texel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white);
    glBindTexture(GL_TEXTURE_2D, white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GLTextureCache::~GLTextureCache() {
    for (auto& [texture, entry] : entries) glDeleteTextures(1, &entry.id);
    glDeleteTextures(1, &white);
}

GLuint GLTextureCache::TextureFor(const Texture2D* texture) {
    if (!texture || texture->rawData().empty() || texture->applyCount() == 0) return white;
    Entry& entry = entries[texture];
    if (entry.id == 0) {
        glGenTextures(1, &entry.id);
        glBindTexture(GL_TEXTURE_2D, entry.id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    // A new entry has version -1, so its first use uploads. Later, an entry at 2 with an apply
    // count of 3 uploads again under the same id.
    if (entry.version != texture->applyCount()) {
        glBindTexture(GL_TEXTURE_2D, entry.id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, texture->rawData().data());
        entry.version = texture->applyCount();
    }
    return entry.id;
}

void GLTextureCache::Forget(const Texture2D& texture) {
    const auto it = entries.find(&texture);
    if (it == entries.end()) return;
    glDeleteTextures(1, &it->second.id);
    entries.erase(it);
}

}  // namespace engine
