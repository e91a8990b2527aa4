#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"

namespace game {

// The game's sound effects, for every layer: without a clip, or without the audio manager, nothing plays.
class GameSound {
public:
    static void Play(const engine::AudioClipPtr& clip);
    // Every clip of the list at once, as the audio manager plays a list.
    static void Play(const std::vector<engine::AudioClipPtr>& clips);
};

}  // namespace game
