/*
 * Ties a slider to the volume of one mixer group: Start shows the stored volume and listens for
 * moves, each of which is written back to the audio settings.
 */
#include "foundation/Scripts/GUI/Settings/AudioSettingSlider.h"

#include "engine/core/Debug.h"
#include "foundation/Packages/Extension/Audio/HjAudioSettings.h"

namespace HjExtension::GUI {

void AudioSettingSlider::Start() {
    if (!slider) {
        engine::Debug::LogWarningFormat("AudioSettingSlider on '{}' has no slider", name());
        return;
    }
    const engine::Ref<AudioSettingSlider> self(this);
    listener = slider->onValueChanged.AddListener([self](float v) {
        if (self) self->OnSliderValueChange(v);
    });
    slider->SetValueWithoutNotify(Audio::HjAudioSettings::GetVolumn(mixerType));
}

void AudioSettingSlider::OnDestroy() {
    // listener is still 0 when Start found no slider or never ran, so there is nothing to remove.
    if (slider && listener) slider->onValueChanged.RemoveListener(listener);
}

void AudioSettingSlider::OnSliderValueChange(float value) {
    Audio::HjAudioSettings::SetVolumn(mixerType, value);
}

}  // namespace HjExtension::GUI
