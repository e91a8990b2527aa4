#include "engine/render/Texture2D.h"

#include "engine/core/Debug.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {
int liveTextures = 0;
}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : w(width), h(height), textureFormat(format), mipmaps(mipChain) {
    ++liveTextures;
}

Texture2D::~Texture2D() { --liveTextures; }

void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    const RenderTexture* target = RenderTexture::active();
    if (!target) {
        Debug::LogError("[Texture2D] ReadPixels without an active render target");
        return;
    }
    const bool fitsTarget = source.x >= 0.f && source.y >= 0.f && source.xMax() <= target->width() &&
                            source.yMax() <= target->height();
    const bool fitsTexture =
        destX >= 0 && destY >= 0 && destX + source.width <= w && destY + source.height <= h;
    if (!fitsTarget || !fitsTexture) {
        Debug::LogError("[Texture2D] ReadPixels rectangle outside the target or the texture");
        return;
    }
    read = target->drawnObjects();
}

void Texture2D::Apply() {
    shown = read;
    ++applies;
}

int Texture2D::LiveCount() { return liveTextures; }

}  // namespace engine
