#pragma once

#include <memory>
#include <string>

namespace engine {

// An OpenGL 3.3 core context with no window and no display (Mesa's surfaceless EGL platform), current
// on the creating thread while it lives. Drawing goes into framebuffers only.
class OffscreenContext {
public:
    // Null, with the reason in `error`, where the system has no such context to give.
    static std::unique_ptr<OffscreenContext> Create(std::string& error);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    void MakeCurrent();

private:
    OffscreenContext() = default;
    void* display = nullptr;
    void* context = nullptr;
};

}  // namespace engine
