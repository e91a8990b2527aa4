#pragma once

#include "foundation/Packages/Extension/Audio/AudioMixerGroupType.h"
#include "foundation/Scripts/GUI/Settings/SettingToggle.h"

namespace HjExtension::GUI {

// The saved switch of one mixer group.
class AudioToggle : public SettingToggle {
public:
    Audio::AudioMixerGroupType mixerType = Audio::AudioMixerGroupType::Master;

    bool StartState() const override;
    void OnToggle(bool value) override;
};

}  // namespace HjExtension::GUI
