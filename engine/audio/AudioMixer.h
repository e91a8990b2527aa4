#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/resources/ScriptableObject.h"

namespace engine {

// A mixer: named output groups and exposed float parameters (volumes in decibels). Data asset form:
// {"groups": ["Master", "BgMusic", "Sfx"], "parameters": {"MasterVolume": 0, "SfxVolume": 0}}.
class AudioMixer : public ScriptableObject {
public:
    AudioMixer() = default;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    static std::shared_ptr<AudioMixer> Create(std::string name, const std::vector<std::string>& groups,
                                              const std::map<std::string, float>& exposedParameters);

    std::shared_ptr<AudioMixerGroup> AddGroup(std::string groupName);
    void ExposeParameter(std::string parameter, float initialValue = 0.f);

    // Groups whose name starts with `subPath` (all for an empty one), in creation order.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;
    const std::vector<std::shared_ptr<AudioMixerGroup>>& groups() const { return groupList; }

    // False (and nothing set) for a parameter that is not exposed.
    bool SetFloat(std::string_view parameter, float value);
    bool GetFloat(std::string_view parameter, float& value) const;
    bool ClearFloat(std::string_view parameter);

    void Deserialize(const DataReader& reader) override;

private:
    struct Parameter {
        float initial = 0.f;
        float value = 0.f;
    };
    std::vector<std::shared_ptr<AudioMixerGroup>> groupList;
    std::map<std::string, Parameter, std::less<>> parameters;
};

using AudioMixerPtr = std::shared_ptr<AudioMixer>;

}  // namespace engine
