#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// An off-screen target a camera draws into. A render keeps the names of the objects it drew; where a
// render backend exists it is also a framebuffer that holds the render's pixels for a read-back. The GPU side
// exists between Create and Release (or the destructor), and CreatedCount says how many exist, so a leak
// shows.
class RenderTexture {
public:
    RenderTexture(int width, int height, int depth);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width() const { return w; }
    int height() const { return h; }
    int depth() const { return depthBits; }

    // Nothing when already created.
    void Create();
    // Also stops being the active read target.
    void Release();
    bool IsCreated() const { return created; }

    // What the last render drew, in draw order; emptied by Release.
    const std::vector<std::string>& drawnObjects() const { return drawn; }
    int renderCount() const { return renders; }
    // A render replaces the contents; the target is created first when it is not.
    void StoreRender(std::vector<std::string> objects);

    // The target a texture read-back copies from; null for none.
    static RenderTexture* active();
    static void SetActive(RenderTexture* target);
    static int CreatedCount();

private:
    int w;
    int h;
    int depthBits;
    bool created = false;
    int renders = 0;
    std::vector<std::string> drawn;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace engine
