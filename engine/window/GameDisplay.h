#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class GameWindow;
class GLRenderer;
class InputService;
class OffscreenContext;

// What shows a run: a window the player plays in, or only an off-screen context for pictures of it.
// It draws with one renderer, which exists before the first scene is built, so every render texture
// the game fills holds pixels.
class GameDisplay {
public:
    // A window of `width` x `height`, or with `window` false an off-screen context; null with the reason
    // in `error` where it cannot be had.
    static std::unique_ptr<GameDisplay> Open(bool window, std::string& error, int width = 1080,
                                             int height = 1920);
    ~GameDisplay();
    GameDisplay(const GameDisplay&) = delete;
    GameDisplay& operator=(const GameDisplay&) = delete;

    // After each frame: the window's events go to `input` and the frame is shown. Nothing off-screen.
    void AfterFrame(InputService& input) {
        PumpEvents(input);
        Show();
    }
    void PumpEvents(InputService& input);
    void Show();
    // The player closed the window.
    bool closeRequested() const;
    GLRenderer& renderer() { return *drawing; }
    // The current frame drawn off-screen at the device's screen size, written as a PNG; throws PngError.
    void SaveScreenshot(const std::filesystem::path& path);

private:
    GameDisplay();
    std::unique_ptr<GameWindow> window;
    std::unique_ptr<OffscreenContext> offscreen;
    std::unique_ptr<GLRenderer> drawing;
};

}  // namespace engine
