/*
 * Gives each clip an id at construction and holds its length at zero or more, whether set in code
 * or loaded.
 */
#include "engine/audio/AudioClip.h"

#include <stdexcept>

#include "engine/resources/DataReader.h"

namespace engine {
namespace {
int NextClipID() {
    // Clip identifiers share no range with scene objects; negative like other assets' ids.
    static int next = 0;
    // Decrements first, so ids run -1, -2, -3 and 0 is not handed out.
    return --next;
}
}  // namespace

AudioClip::AudioClip() : instanceID(NextClipID()) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float length) {
    auto clip = std::make_shared<AudioClip>();
    clip->SetName(std::move(name));
    clip->SetLength(length);
    return clip;
}

void AudioClip::SetLength(float seconds) {
    if (!(seconds >= 0.f)) throw std::invalid_argument("an audio clip's length must be 0 or more seconds");
    clipLength = seconds;
}

void AudioClip::Deserialize(const DataReader& reader) {
    // Starts from the present length, which then remains when the data has none.
    float value = clipLength;
    reader.Read("length", value);
    if (!(value >= 0.f)) reader.Fail(reader.Field("length"), "must be 0 or more seconds");
    clipLength = value;
}

}  // namespace engine
