/*
 * Owns what a run draws on, a window or an off-screen context, and the one renderer on top of it.
 * Open creates the context first because the renderer needs it, and the destructor goes the other
 * way round. Showing frames and pumping events do nothing without a window, while screenshots work
 * in both modes.
 */
#include "engine/window/GameDisplay.h"

#include <stdexcept>

#include "engine/platform/Device.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/PngFile.h"
#include "engine/window/GameWindow.h"

namespace engine {

GameDisplay::GameDisplay() = default;

GameDisplay::~GameDisplay() {
    // The renderer's GPU objects go while their context is still there.
    drawing.reset();
    window.reset();
    offscreen.reset();
}

std::unique_ptr<GameDisplay> GameDisplay::Open(bool withWindow, std::string& error, int width, int height) {
    std::unique_ptr<GameDisplay> display(new GameDisplay());
    if (withWindow) {
        display->window = GameWindow::Open({.width = width, .height = height}, error);
        if (!display->window) return nullptr;
    } else {
        display->offscreen = OffscreenContext::Create(error);
        if (!display->offscreen) return nullptr;
    }
    // A renderer that throws becomes the same null and reason as a failed window; the context
    // opened above closes as `display` goes out of scope.
    try {
        display->drawing = std::make_unique<GLRenderer>();
    } catch (const std::runtime_error& e) {
        error = e.what();
        return nullptr;
    }
    return display;
}

void GameDisplay::PumpEvents(InputService& input) {
    if (window) window->PumpEvents(input);
}

void GameDisplay::Show() {
    if (!window) return;
    // AfterFrame pumps events first, so a resize handled there already counts for this frame.
    drawing->RenderScreen(window->width(), window->height(), 0);
    window->SwapBuffers();
}

bool GameDisplay::closeRequested() const { return window && window->closeRequested(); }

void GameDisplay::SaveScreenshot(const std::filesystem::path& path) {
    const Device::Settings& screen = Device::Get();
    const auto pixels = drawing->CaptureScreen(screen.screenWidth, screen.screenHeight);
    PngFile::Write(path, screen.screenWidth, screen.screenHeight, pixels);
}

}  // namespace engine
