#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class InputService;

// A desktop window with an OpenGL 3.3 core context, current on the opening thread while it lives. Its
// size is the device's screen size, so the UI lays out for what the player sees; the keyboard and a
// left mouse button held as finger 0 feed the input layer.
class GameWindow {
public:
    struct Options {
        std::string title = "Worker Field";
        // The phone's screen the game's layouts are made for; smaller where the desktop is.
        int width = 1080;
        int height = 1920;
    };

    // Null, with the reason in `error`, where no window can be opened (no display, no OpenGL 3.3).
    static std::unique_ptr<GameWindow> Open(const Options& options, std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Hands what the player did since the last call to `input` (it applies at the next input step) and
    // keeps the device's screen at the window's size.
    void PumpEvents(InputService& input);
    // The player closed the window.
    bool closeRequested() const { return closing; }
    int width() const { return w; }
    int height() const { return h; }
    // Shows what was drawn into the window's framebuffer.
    void SwapBuffers();

private:
    GameWindow() = default;
    void ApplySize(int width, int height);

    SDL_Window* window = nullptr;
    void* context = nullptr;
    int w = 0;
    int h = 0;
    bool closing = false;
    bool mouseHeld = false;
};

}  // namespace engine
