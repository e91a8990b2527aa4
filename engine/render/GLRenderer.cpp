/*
 * Runs the frame: it picks and orders the cameras, then has the world pass and the canvas pass
 * draw into whichever framebuffer is bound. Screen frames go to a framebuffer the caller names or
 * to a private capture buffer, while camera renders go to one buffer per render texture, kept in a
 * map by address. All off-screen buffers are made, resized and reused through Ensure and released
 * through Delete. Rendering has to come before reading back, since reading does not draw.
 */
#include "engine/render/GLRenderer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/render/CanvasPass.h"
#include "engine/render/GLTextureCache.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/WorldPass.h"

namespace engine {

GLRenderer::GLRenderer() {
    GLint major = 0;
    GLint minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    // Joins the version into one number for comparison: 3.2 gives 32 and is refused, 4.1 gives 41
    // and passes.
    if (major * 10 + minor < 33) {
        throw std::runtime_error("OpenGL 3.3 is needed; the context gives " + std::to_string(major) + "." +
                                 std::to_string(minor));
    }
    // The cache comes first because the canvas pass is built with a reference to it. Members are
    // destroyed in reverse order of declaration, so the canvas pass also goes before the cache.
    textures = std::make_unique<GLTextureCache>();
    world = std::make_unique<WorldPass>();
    canvases = std::make_unique<CanvasPass>(*textures);
}

GLRenderer::~GLRenderer() {
    // Framebuffer holds plain GL names with no destructor of its own, so they are released by
    // hand.
    for (auto& [target, buffer] : targets) Delete(buffer);
    Delete(capture);
}

GLRenderer::Framebuffer& GLRenderer::Ensure(Framebuffer& buffer, int width, int height) {
    // GL cannot complete a framebuffer with a side of 0, so a size of 0 or less becomes 1.
    width = std::max(width, 1);
    height = std::max(height, 1);
    // An unchanged size keeps the buffer with its pixels and its `drawn` flag. This path binds
    // nothing, so callers bind the framebuffer themselves.
    if (buffer.fbo && buffer.width == width && buffer.height == height) return buffer;
    // A new size discards the old pixels and resets `drawn`, so HasPixels answers false until the
    // next render.
    Delete(buffer);
    buffer.width = width;
    buffer.height = height;
    glGenFramebuffers(1, &buffer.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, buffer.fbo);
    glGenTextures(1, &buffer.color);
    glBindTexture(GL_TEXTURE_2D, buffer.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // GL's default minifying filter expects mipmaps; with only level 0 the texture would be
    // incomplete when sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, buffer.color, 0);
    glGenRenderbuffers(1, &buffer.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, buffer.depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Delete(buffer);
        throw std::runtime_error("an off-screen framebuffer of " + std::to_string(width) + "x" +
                                 std::to_string(height) + " is not complete");
    }
    return buffer;
}

void GLRenderer::Delete(Framebuffer& buffer) {
    if (buffer.fbo) glDeleteFramebuffers(1, &buffer.fbo);
    if (buffer.color) glDeleteTextures(1, &buffer.color);
    if (buffer.depth) glDeleteRenderbuffers(1, &buffer.depth);
    // Zeroed names make a second Delete harmless and tell Ensure to build anew.
    buffer = Framebuffer{};
}

std::vector<uint8_t> GLRenderer::Read(const Framebuffer& buffer, int x, int y, int width, int height) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, buffer.fbo);
    // Rows are packed without padding, to match the width * height * 4 bytes reserved.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return pixels;
}

void GLRenderer::RenderScreen(int width, int height, GLuint framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    std::vector<Camera*> cameras;
    for (Camera* camera : FindObjectsOfType<Camera>()) {
        // Cameras with a target texture are left to RenderCamera.
        if (camera->enabled() && !camera->targetTexture) cameras.push_back(camera);
    }
    // Stable, so cameras of equal depth keep the order in which they were found.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    if (cameras.empty()) {
        const Color sky = WorldPass::SkyColor();
        glViewport(0, 0, width, height);
        glClearColor(sky.r, sky.g, sky.b, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    bool first = true;
    for (Camera* camera : cameras) {
        // `first` is true only for the camera with the lowest depth; the later ones draw over the
        // same frame.
        world->Draw(*camera, width, height, first);
        canvases->DrawInWorld(*camera, width, height);
        first = false;
    }
    // Drawn after the last camera so that overlays end up on top of every world.
    canvases->DrawOverlay(width, height);
}

std::vector<uint8_t> GLRenderer::CaptureScreen(int width, int height) {
    Framebuffer& buffer = Ensure(capture, width, height);
    // Uses the buffer's size, not the arguments: a request for 0x0 renders 1x1 and returns 4
    // bytes.
    RenderScreen(buffer.width, buffer.height, buffer.fbo);
    return Read(buffer, 0, 0, buffer.width, buffer.height);
}

void GLRenderer::RenderCamera(const Camera& camera, RenderTexture& target) {
    // The subscript adds an empty entry on first use, which Ensure then fills. The key is the
    // target's address, so ForgetTarget must be called before that address can belong to another
    // texture.
    Framebuffer& buffer = Ensure(targets[&target], target.width(), target.height());
    glBindFramebuffer(GL_FRAMEBUFFER, buffer.fbo);
    world->Draw(camera, buffer.width, buffer.height, true);
    canvases->DrawInWorld(camera, buffer.width, buffer.height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    buffer.drawn = true;
}

bool GLRenderer::HasPixels(const RenderTexture& target) const {
    const auto it = targets.find(&target);
    // An entry alone is not enough, since it exists before its first render has finished.
    return it != targets.end() && it->second.drawn;
}

std::vector<uint8_t> GLRenderer::ReadPixels(const RenderTexture& target, int x, int y, int width,
                                            int height) {
    const auto it = targets.find(&target);
    // A target with no entry gives an empty vector, so callers must check the size before they
    // index it.
    if (it == targets.end()) return {};
    return Read(it->second, x, y, width, height);
}

void GLRenderer::ForgetTarget(const RenderTexture& target) {
    const auto it = targets.find(&target);
    if (it == targets.end()) return;
    Delete(it->second);
    targets.erase(it);
}

void GLRenderer::ForgetTexture(const Texture2D& texture) { textures->Forget(texture); }

}  // namespace engine
