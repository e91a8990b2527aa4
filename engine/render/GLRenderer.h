#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/GL.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class CanvasPass;
class GLTextureCache;
class WorldPass;

// Draws the engine's state with OpenGL 3.3 core: the frame the screen shows, camera renders into render
// textures (each a framebuffer of its own) and their read-back. Needs a current context from its
// construction to its destruction (an OffscreenContext or a window's).
class GLRenderer final : public RenderBackend {
public:
    // Throws std::runtime_error when the context cannot draw what the renderer needs.
    GLRenderer();
    ~GLRenderer() override;

    // The screen's frame into `framebuffer` (0: the window's own): every active camera that draws to the
    // screen, lowest depth first, each with the canvases in its world; then the screen overlays. With
    // no camera the sky shows under the overlays.
    void RenderScreen(int width, int height, GLuint framebuffer = 0);
    // The same, off-screen: RGBA rows from the bottom up.
    std::vector<uint8_t> CaptureScreen(int width, int height);

    void RenderCamera(const Camera& camera, RenderTexture& target) override;
    bool HasPixels(const RenderTexture& target) const override;
    std::vector<uint8_t> ReadPixels(const RenderTexture& target, int x, int y, int width,
                                    int height) override;
    void ForgetTarget(const RenderTexture& target) override;
    void ForgetTexture(const Texture2D& texture) override;

private:
    struct Framebuffer {
        GLuint fbo = 0;
        GLuint color = 0;
        GLuint depth = 0;
        int width = 0;
        int height = 0;
        bool drawn = false;
    };
    // Made, or remade at a new size.
    Framebuffer& Ensure(Framebuffer& buffer, int width, int height);
    static void Delete(Framebuffer& buffer);
    static std::vector<uint8_t> Read(const Framebuffer& buffer, int x, int y, int width, int height);

    std::unique_ptr<GLTextureCache> textures;
    std::unique_ptr<WorldPass> world;
    std::unique_ptr<CanvasPass> canvases;
    std::map<const RenderTexture*, Framebuffer> targets;
    Framebuffer capture;
};

}  // namespace engine
