/*
 * Counts frames until game time passes nextTime, then shows the count and opens a new window.
 */
#include "foundation/Scripts/GUI/Screen/FpsLogger.h"

#include <string>

#include "engine/core/Time.h"

namespace Extension::GUI {

void FpsLogger::Update() {
    if (!showFps) {
        if (fpsText) fpsText->text.clear();
        return;
    }
    ++fpsCount;
    const float now = engine::Time::time();
    if (now > nextTime) {
        if (fpsText) {
            fpsText->color = fpsCount < goodFps ? badFpsColor : goodFpsColor;
            fpsText->text = "FPS: " + std::to_string(fpsCount);
        }
        fpsCount = 0;
        // Counted from now, not from the old nextTime, so one long frame does not bring a run of
        // catch-up readings.
        nextTime = now + 1.f;
    }
}

}  // namespace Extension::GUI
