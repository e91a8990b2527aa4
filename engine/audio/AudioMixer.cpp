/*
 * Holds a mixer's groups and its exposed parameters, each parameter with an initial and a current
 * value. Create and Deserialize both fill these through AddGroup and ExposeParameter. After that
 * SetFloat and ClearFloat change only the current value of a name already exposed.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/Debug.h"
#include "engine/resources/DataReader.h"

namespace engine {

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name, const std::vector<std::string>& groups,
                                               const std::map<std::string, float>& exposedParameters) {
    auto mixer = std::make_shared<AudioMixer>();
    mixer->SetName(std::move(name));
    for (const auto& g : groups) mixer->AddGroup(g);
    for (const auto& [key, value] : exposedParameters) mixer->ExposeParameter(key, value);
    return mixer;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string groupName) {
    // The group stores a plain pointer back to this mixer, so holding the group does not keep the
    // mixer alive. Names are not compared: adding "Sfx" twice gives two groups.
    groupList.push_back(std::make_shared<AudioMixerGroup>(*this, std::move(groupName)));
    return groupList.back();
}

void AudioMixer::ExposeParameter(std::string parameter, float initialValue) {
    // Exposing a name again replaces both values, dropping whatever SetFloat had stored.
    parameters[std::move(parameter)] = Parameter{initialValue, initialValue};
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> out;
    for (const auto& g : groupList) {
        // A prefix test on the bare name: "Sfx" finds "SfxLoud" but not "MainSfx".
        if (g->name().starts_with(subPath)) out.push_back(g);
    }
    return out;
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    const auto it = parameters.find(parameter);
    if (it == parameters.end()) {
        Debug::LogWarningFormat("Exposed name '{}' does not exist in audio mixer '{}'", parameter, name());
        return false;
    }
    it->second.value = value;
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& value) const {
    const auto it = parameters.find(parameter);
    if (it == parameters.end()) return false;
    // Written only on success, so a caller's preset value survives an unknown name.
    value = it->second.value;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
    const auto it = parameters.find(parameter);
    if (it == parameters.end()) return false;
    // A parameter exposed at 0 and set to -20 reads 0 again.
    it->second.value = it->second.initial;
    return true;
}

void AudioMixer::Deserialize(const DataReader& reader) {
    std::vector<std::string> groupNames;
    reader.Read("groups", groupNames);
    // Groups are appended to those already there, while parameters below overwrite entries of the
    // same name.
    for (auto& g : groupNames) AddGroup(std::move(g));
    if (reader.Has("parameters")) {
        const auto& node = reader.node()["parameters"];
        if (!node.is_object())
            reader.Fail(reader.Field("parameters"), "expected an object of name: decibels");
        for (const auto& [key, value] : node.items()) {
            float decibels = 0.f;
            reader.ReadValue(value, decibels, reader.Field("parameters." + key));
            ExposeParameter(key, decibels);
        }
    }
}

}  // namespace engine
