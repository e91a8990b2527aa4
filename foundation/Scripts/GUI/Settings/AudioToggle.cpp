/*
 * Fills in the two hooks of the setting toggle, reading and writing one mixer group's on/off
 * state.
 */
#include "foundation/Scripts/GUI/Settings/AudioToggle.h"

#include "foundation/Packages/Extension/Audio/HjAudioSettings.h"

namespace HjExtension::GUI {

bool AudioToggle::StartState() const { return Audio::HjAudioSettings::IsOn(mixerType); }
void AudioToggle::OnToggle(bool value) { Audio::HjAudioSettings::SetOn(mixerType, value); }

}  // namespace HjExtension::GUI
