/*
 * Keeps the pixels in one RGBA buffer that the first write allocates; ReadPixels fills it from the
 * active render target and SetPixel changes single pixels. Object names take a separate path:
 * ReadPixels puts them in `read`, and Apply copies them to `shown`. The format and mip flag are
 * only stored and do not alter the buffer's layout.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {
int liveTextures = 0;

uint8_t ToByte(float channel) {
    // Clamping comes first because a value above 1 would not fit a byte; 0.5 gives 127.5, which
    // rounds to 128.
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.f, 1.f) * 255.f));
}
}  // namespace

// Negative sizes become 0, which keeps the unsigned size arithmetic below from wrapping.
Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : w(std::max(width, 0)), h(std::max(height, 0)), textureFormat(format), mipmaps(mipChain) {
    ++liveTextures;
}

Texture2D::~Texture2D() {
    --liveTextures;
    if (RenderBackend* backend = RenderBackend::Current()) backend->ForgetTexture(*this);
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    RenderTexture* target = RenderTexture::active();
    if (!target) {
        Debug::LogError("[Texture2D] ReadPixels without an active render target");
        return;
    }
    // The far edges may equal the size: a rectangle from 0 to 64 fits a target 64 wide.
    const bool fitsTarget = source.x >= 0.f && source.y >= 0.f && source.xMax() <= target->width() &&
                            source.yMax() <= target->height();
    const bool fitsTexture =
        destX >= 0 && destY >= 0 && destX + source.width <= w && destY + source.height <= h;
    if (!fitsTarget || !fitsTexture) {
        Debug::LogError("[Texture2D] ReadPixels rectangle outside the target or the texture");
        return;
    }
    // Names are taken before the backend is asked, so a headless read-back still has them.
    read = target->drawnObjects();
    RenderBackend* backend = RenderBackend::Current();
    if (!backend || !backend->HasPixels(*target)) return;
    const int x = static_cast<int>(source.x);
    const int y = static_cast<int>(source.y);
    const int rw = static_cast<int>(source.width);
    const int rh = static_cast<int>(source.height);
    std::vector<uint8_t> rows = backend->ReadPixels(*target, x, y, rw, rh);
    // A result of unexpected size is dropped and the old pixels stay, though the names have
    // already changed.
    if (rows.size() != static_cast<size_t>(rw) * static_cast<size_t>(rh) * 4) return;
    uint8_t* out = MutableRawData();
    for (int row = 0; row < rh; ++row) {
        // Rows are copied one at a time because the texture may be wider than the rectangle. With
        // a width of 8 and a destination of (2, 1), the first row starts at byte (1 * 8 + 2) * 4 =
        // 40.
        std::copy_n(
            rows.data() + static_cast<size_t>(row) * static_cast<size_t>(rw) * 4, static_cast<size_t>(rw) * 4,
            out +
                (static_cast<size_t>(destY + row) * static_cast<size_t>(w) + static_cast<size_t>(destX)) * 4);
    }
}

void Texture2D::Apply() {
    // Copied rather than moved, so applying again without a new read shows the same names.
    shown = read;
    ++applies;
}

Color Texture2D::GetPixel(int x, int y) const {
    if (rgba.empty() || x < 0 || y < 0 || x >= w || y >= h) return Color::clear;
    const uint8_t* p =
        rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    // Reached only for a pixel inside the texture, so a write outside does not allocate the
    // buffer.
    uint8_t* p =
        MutableRawData() + (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}

uint8_t* Texture2D::MutableRawData() {
    // Allocated at full size in one go, so writers can index any row without growing it.
    if (rgba.empty()) rgba.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
    return rgba.data();
}

int Texture2D::LiveCount() { return liveTextures; }

}  // namespace engine
