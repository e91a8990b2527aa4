#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class RenderTexture;
class Texture2D;

// What the drawing gives the engine's render state when there is one: the pixels of camera renders into
// render textures, and their read-back. Without a backend (headless, the default) render targets keep
// only the names of what they drew. At most one exists; it stands from construction to destruction.
class RenderBackend {
public:
    static RenderBackend* Current();

    RenderBackend(const RenderBackend&) = delete;
    RenderBackend& operator=(const RenderBackend&) = delete;

    // Draws what `camera` sees into `target` at the target's size.
    virtual void RenderCamera(const Camera& camera, RenderTexture& target) = 0;
    // The target holds a render of this backend's.
    virtual bool HasPixels(const RenderTexture& target) const = 0;
    // RGBA rows from the bottom up; the rectangle lies inside the target.
    virtual std::vector<uint8_t> ReadPixels(const RenderTexture& target, int x, int y, int width,
                                            int height) = 0;
    // The GPU side of a target or texture that goes away.
    virtual void ForgetTarget(const RenderTexture& target) = 0;
    virtual void ForgetTexture(const Texture2D& texture) = 0;

protected:
    RenderBackend();
    virtual ~RenderBackend();
};

}  // namespace engine
