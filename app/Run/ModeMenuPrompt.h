#pragma once

namespace engine {
class InputService;
}  // namespace engine

namespace app {

// `game` with nothing to play it sits at the mode menu, which pauses the game until a card is tapped:
// once the menu has stood open for a moment with no script left to tap it, this says so, with where to
// tap and how, so a person is not left looking at progress lines that no longer move.
class ModeMenuPrompt {
public:
    explicit ModeMenuPrompt(const engine::InputService& input) : input(input) {}

    void AfterFrame();

private:
    const engine::InputService& input;
    double openSince = -1.0;
    bool said = false;
};

}  // namespace app
