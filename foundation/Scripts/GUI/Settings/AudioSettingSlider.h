#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "foundation/Packages/Extension/Audio/AudioMixerGroupType.h"

namespace HjExtension::GUI {

// A volume slider of one mixer group: moving it saves the volume. It starts showing the group's volume
// (0 while switched off) without saving what it shows, so a switched-off group keeps its saved volume.
class AudioSettingSlider : public engine::Component {
public:
    Audio::AudioMixerGroupType mixerType = Audio::AudioMixerGroupType::Master;
    engine::Ref<engine::Slider> slider;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnSliderValueChange(float value);
    int listener = 0;
};

}  // namespace HjExtension::GUI
