#pragma once

#include <optional>
#include <vector>

#include "app/AutoPlay/Sight.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Button;
class InputService;
}  // namespace engine

namespace app {

// The autoplay's hands, as a person's on a phone: it steers the player toward a point with the "Move"
// stick, taps buttons on the screen (the touch goes through the UI event system like a finger's), and
// says when a video plays over the game. It knows only the engine, so every game's behaviours drive it.
class Pilot {
public:
    explicit Pilot(engine::InputService& input) : input(input) {}

    // Before the behaviours act on a frame: the keys tapped last frame come up.
    void NewFrame();
    Sight& sight() { return look; }

    // The stick toward `to` as seen from `at`, relative to the main camera's view.
    void Steer(const engine::Vector3& at, const engine::Vector3& to);
    // Lets go of the stick.
    void Halt();
    // Lets go of the stick and ends the walk in progress: another screen or errand has the player now.
    void Stop();
    // How many times the player was stopped; a walk of its own starts afresh once this changes.
    int Stops() const { return stops; }

    // A tap at the button's centre on the screen.
    void Tap(const engine::Button& button);
    // Where a finger taps the button, in screen pixels from the bottom left; nothing off any canvas.
    static std::optional<engine::Vector2> CentreOf(const engine::Button& button);
    // A world button is tapped through the screen button it shows over its point while the player
    // stands in its reach.
    void TapWorldButton(const engine::Button& shown) { Tap(shown); }
    int Taps() const { return taps; }
    // A key pressed for one frame, as a finger taps it on the desktop's keyboard (Space jumps).
    void TapKey(engine::KeyCode key);
    // Before the first tap, or `seconds` after the last one.
    bool TapDue(double seconds) const;

    // A full-screen video is playing: a person watches it through.
    bool WatchingVideo() const;
    // The unscaled clock, which runs on while the game is paused.
    static double Now();

private:
    engine::InputService& input;
    Sight look;
    bool moving = false;
    int stops = 0;
    int taps = 0;
    double lastTapAt = -1.0;
    std::vector<engine::KeyCode> keysDown;
};

}  // namespace app
