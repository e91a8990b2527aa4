/*
 * Moves a cut scene's playhead and raises its end event. An enabled director is registered with
 * DirectorService, which calls Advance in its phase; once the playhead meets the duration, Advance
 * hands over to ReachEnd, which applies the wrap mode. Play, Stop, SetTime and ReachEnd share
 * endRaised, so a held scene reports its end a single time.
 */
#include "engine/camera/CutsceneDirector.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/DirectorService.h"
#include "engine/core/Time.h"

namespace engine {

void CutsceneDirector::Play() {
    if (current == DirectorState::Playing) return;
    const bool starting = current == DirectorState::Stopped;
    if (starting) endRaised = false;
    current = DirectorState::Playing;
    // Counting starts with the next frame, like a seconds wait begun in this one.
    playedFrame = Time::frameCount();
    if (starting) played.Invoke();
}

void CutsceneDirector::Stop() {
    current = DirectorState::Stopped;
    playhead = 0.0;
    endRaised = false;
}

void CutsceneDirector::Pause() {
    if (current == DirectorState::Playing) current = DirectorState::Paused;
}

void CutsceneDirector::SetTime(double seconds) {
    playhead = std::clamp(seconds, 0.0, std::max(duration, 0.0));
    if (playhead < duration) endRaised = false;
}

void CutsceneDirector::Advance(float dt) {
    if (current != DirectorState::Playing || playedFrame == Time::frameCount()) return;
    playhead += dt;
    if (playhead >= duration) ReachEnd();
}

void CutsceneDirector::ReachEnd() {
    switch (extrapolationMode) {
        case DirectorWrapMode::Hold:
            // The state stays Playing, so Advance comes back here each frame and the playhead has
            // to be clamped again.
            playhead = std::max(duration, 0.0);
            if (endRaised) return;
            endRaised = true;
            break;
        case DirectorWrapMode::None:
            // Stopping before the event lets a handler find the director rewound and call Play on
            // it at once.
            Stop();
            break;
        case DirectorWrapMode::Loop:
            // An empty scene cannot turn: it holds at 0 and reports its end once.
            if (duration <= 0.0) {
                playhead = 0.0;
                if (endRaised) return;
                endRaised = true;
            } else {
                // The overshoot carries into the next turn: duration 2.0 and playhead 2.3 go on
                // from 0.3.
                playhead = std::fmod(playhead, duration);
            }
            break;
    }
    reachedEnd.Invoke();
}

void CutsceneDirector::OnEnable() {
    Runtime::Current().Service<DirectorService>().Add(*this);
    if (playOnAwake) Play();
}

void CutsceneDirector::OnDisable() {
    if (!Runtime::HasCurrent()) return;
    if (auto* service = Runtime::Current().FindService<DirectorService>()) service->Remove(*this);
}

}  // namespace engine
