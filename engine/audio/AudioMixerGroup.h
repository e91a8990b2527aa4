#pragma once

#include <string>

namespace engine {

class AudioMixer;

// One output group of a mixer, owned by it; valid while the mixer lives.
class AudioMixerGroup {
public:
    AudioMixerGroup(AudioMixer& owner, std::string groupName)
        : mixer(&owner), groupName(std::move(groupName)) {}

    const std::string& name() const { return groupName; }
    AudioMixer& audioMixer() const { return *mixer; }

private:
    AudioMixer* mixer;
    std::string groupName;
};

}  // namespace engine
