/*
 * Derives playback from the unscaled clock instead of counting frames. An anchor pairs a clock
 * instant with a clip position, and Position extends it by the time passed and the pitch; the
 * methods that alter playback move the anchor. One-shots are kept apart, as fixed end times. No
 * step marks a clip as ended: playing stays true until Stop, and the queries compare position with
 * length.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
double Now() { return Time::unscaledTimeAsDouble(); }
}  // namespace

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::SetPitch(float value) {
    const double now = Now();
    // The position reached at the old pitch is banked first. Otherwise 2 s played at pitch 1 would
    // jump to 4 s on switching to pitch 2.
    if (playing && !paused) {
        anchorPosition = Position(now);
        anchorTime = now;
    }
    pitchValue = value;
}

double AudioSource::Position(double now) const {
    if (paused) return anchorPosition;
    // Only the pitch's size counts, so a negative one also moves forward: anchored at 1 s, 3 s
    // later at pitch -2 gives 7 s.
    return anchorPosition + (now - anchorTime) * std::fabs(pitchValue);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Debug::LogWarningFormat("Can not play a disabled audio source ('{}')", name());
        return;
    }
    if (!clip) return;
    playing = true;
    paused = false;
    anchorTime = Now();
    // Clamped again because the clip may have been swapped since SetTime checked the position.
    anchorPosition = std::clamp(pendingStart, 0.0, static_cast<double>(clip->length()));
    pendingStart = 0.0;
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float /*volumeScale*/) {
    if (!oneShot) return;
    if (!isActiveAndEnabled()) {
        Debug::LogWarningFormat("Can not play a disabled audio source ('{}')", name());
        return;
    }
    const double rate = std::fabs(pitchValue);
    // The end is fixed here, so a later SetPitch does not move it. A 3 s sound at pitch 2 lasts
    // 1.5 s; at pitch 0 it sounds until Stop.
    const double duration = rate > 0.0 ? oneShot->length() / rate : std::numeric_limits<double>::infinity();
    const double now = Now();
    std::erase_if(oneShots, [now](const OneShot& s) { return s.endsAt <= now; });
    oneShots.push_back({oneShot, now + duration});
}

void AudioSource::Stop() {
    playing = false;
    paused = false;
    anchorPosition = 0.0;
    pendingStart = 0.0;
    oneShots.clear();
}

void AudioSource::Pause() {
    if (!playing || paused) return;
    // Must come before paused is set, since Position then returns the stored anchor.
    anchorPosition = Position(Now());
    paused = true;
}

void AudioSource::UnPause() {
    if (!playing || !paused) return;
    paused = false;
    anchorTime = Now();
}

bool AudioSource::isPlaying() const {
    if (ActiveOneShots() > 0) return true;
    if (!playing || paused || !clip) return false;
    return loop || Position(Now()) < clip->length();
}

int AudioSource::ActiveOneShots() const {
    const double now = Now();
    return static_cast<int>(
        std::count_if(oneShots.begin(), oneShots.end(), [now](const OneShot& s) { return s.endsAt > now; }));
}

float AudioSource::time() const {
    if (!clip) return 0.f;
    if (!playing) return static_cast<float>(pendingStart);
    const double length = clip->length();
    const double position = Position(Now());
    // 5 s into a 2 s loop reads as 1 s; the length test avoids fmod by zero, which gives NaN.
    if (loop) return length > 0.0 ? static_cast<float>(std::fmod(position, length)) : 0.f;
    return position < length ? static_cast<float>(position) : 0.f;  // an ended clip rewinds
}

void AudioSource::SetTime(float seconds) {
    const double length = clip ? clip->length() : 0.0;
    const double position = std::clamp(static_cast<double>(seconds), 0.0, length);
    if (!playing) {
        pendingStart = position;
        return;
    }
    anchorPosition = position;
    anchorTime = Now();
}

}  // namespace engine
