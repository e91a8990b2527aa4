#include "engine/window/GameWindow.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/input/InputService.h"
#include "engine/math/Rect.h"
#include "engine/platform/Device.h"
#include "engine/window/SdlKeys.h"

namespace engine {
namespace {
constexpr int kMouseFinger = 0;
}  // namespace

std::unique_ptr<GameWindow> GameWindow::Open(const Options& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    // Without a desktop SDL falls back on drivers that show nothing (offscreen, the console's); a window
    // nobody can see is no window.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver != "x11" && driver != "wayland") {
        error = "no window: no desktop display to open it on (DISPLAY or WAYLAND_DISPLAY)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The OpenGL library stays loaded for the process's life: unloading it takes the driver with blocks
    // its compiled shaders still hold. SDL counts loads; this one is never matched by an unload.
    static const bool glLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
    if (!glLoaded) {
        error = std::string("no OpenGL for a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // A screen larger than the desktop shrinks to fit it, keeping its shape.
    int width = options.width;
    int height = options.height;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        const double fit =
            std::min({1.0, static_cast<double>(usable.w) / width, static_cast<double>(usable.h) / height});
        width = std::max(1, static_cast<int>(width * fit));
        height = std::max(1, static_cast<int>(height * fit));
    }
    std::unique_ptr<GameWindow> made(new GameWindow());
    made->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!made->window) {
        error = std::string("no window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    made->context = SDL_GL_CreateContext(made->window);
    if (!made->context) {
        error = std::string("no OpenGL 3.3 core context for the window: ") + SDL_GetError();
        return nullptr;  // the destructor closes the window
    }
    SDL_GL_MakeCurrent(made->window, made->context);
    // The game paces its own frames.
    SDL_GL_SetSwapInterval(0);
    SDL_GL_GetDrawableSize(made->window, &width, &height);
    made->ApplySize(width, height);
    return made;
}

GameWindow::~GameWindow() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    // The video subsystem stays up with the OpenGL library it loaded (see Open); it ends with the process.
}

void GameWindow::ApplySize(int width, int height) {
    w = std::max(width, 1);
    h = std::max(height, 1);
    Device::Settings& device = Device::Edit();
    device.screenWidth = w;
    device.screenHeight = h;
    device.safeArea = Rect(0.f, 0.f, static_cast<float>(w), static_cast<float>(h));
}

void GameWindow::PumpEvents(InputService& input) {
    // Screen points run from the bottom-left corner; the window's from the top-left.
    const auto screenPoint = [this](int x, int y) {
        return Vector2(static_cast<float>(x), static_cast<float>(h - 1 - y));
    };
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                closing = true;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) closing = true;
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    int width = 0;
                    int height = 0;
                    SDL_GL_GetDrawableSize(window, &width, &height);
                    ApplySize(width, height);
                }
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input.SetApplicationFocus(true);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.SetApplicationFocus(false);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                if (event.key.repeat) break;
                const KeyCode key = SdlKeys::FromScancode(event.key.keysym.scancode);
                if (key == KeyCode::None) break;
                if (event.type == SDL_KEYDOWN) {
                    input.PressKey(key);
                } else {
                    input.ReleaseKey(key);
                }
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button != SDL_BUTTON_LEFT || mouseHeld) break;
                mouseHeld = true;
                input.TouchDown(kMouseFinger, screenPoint(event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (mouseHeld) input.TouchMove(kMouseFinger, screenPoint(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT || !mouseHeld) break;
                mouseHeld = false;
                input.TouchMove(kMouseFinger, screenPoint(event.button.x, event.button.y));
                input.TouchUp(kMouseFinger);
                break;
            default:
                break;
        }
    }
}

void GameWindow::SwapBuffers() { SDL_GL_SwapWindow(window); }

}  // namespace engine
