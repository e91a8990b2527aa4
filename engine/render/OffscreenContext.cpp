/*
 * Sets up OpenGL through EGL in a fixed order: display, initialisation, choice of API, context,
 * and last making that context current. A step that fails writes its reason to `error` and returns
 * null, and once the display is initialised the failure paths terminate it first. The destructor
 * releases the context before destroying it.
 */
#include "engine/render/OffscreenContext.h"

#define EGL_EGLEXT_PROTOTYPES 1
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <fmt/format.h>

namespace engine {

std::unique_ptr<OffscreenContext> OffscreenContext::Create(std::string& error) {
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) {
        error = "no surfaceless EGL display (is Mesa's EGL installed?)";
        return nullptr;
    }
    if (!eglInitialize(display, nullptr, nullptr)) {
        error = fmt::format("EGL does not initialise (error 0x{:x})", eglGetError());
        return nullptr;
    }
    // EGL creates OpenGL ES contexts unless told otherwise, so the API must be bound before
    // eglCreateContext.
    if (!eglBindAPI(EGL_OPENGL_API)) {
        error = "EGL has no desktop OpenGL";
        eglTerminate(display);
        return nullptr;
    }
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                 3,
                                 EGL_CONTEXT_MINOR_VERSION,
                                 3,
                                 EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                 EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                 EGL_NONE};
    // No config is needed because the context never draws to an EGL surface.
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT) {
        error = fmt::format("no OpenGL 3.3 core context (EGL error 0x{:x})", eglGetError());
        eglTerminate(display);
        return nullptr;
    }
    // The constructor is private, which std::make_unique cannot reach.
    std::unique_ptr<OffscreenContext> made(new OffscreenContext());
    made->display = display;
    made->context = context;
    made->MakeCurrent();
    return made;
}

OffscreenContext::~OffscreenContext() {
    // EGL puts off destroying a context that is still current, so it is released first.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
    // The display stays initialised: it is the process's one default display, which the next context
    // shares, and terminating it unloads the driver with a few of its blocks still held.
}

void OffscreenContext::MakeCurrent() { eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context); }

}  // namespace engine
