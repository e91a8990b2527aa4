/*
 * Checks that the settings widgets agree with what is saved: volume sliders and sound and
 * vibration toggles. Each test saves a state first, then builds the widget and reads what it
 * shows, and finally operates it and reads the saved value back. The saved settings are the only
 * link between the two sides, so they must be written before a widget is enabled or has its first
 * frame.
 */
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UiTestSupport.h"
#include "foundation/Packages/Extension/Audio/HjAudioSettings.h"
#include "foundation/Scripts/Datas/PlayerDatas.h"
#include "foundation/Scripts/GUI/Settings/AudioSettingSlider.h"
#include "foundation/Scripts/GUI/Settings/AudioToggle.h"
#include "foundation/Scripts/GUI/Settings/VibrateToggler.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace HjExtension::GUI;
using HjExtension::Audio::AudioMixerGroupType;
using HjExtension::Audio::HjAudioSettings;

namespace {

class SettingsWidgets : public testsupport::EngineTest {
protected:
    Canvas& canvas = uitest::MakeCanvas();

    // The binding gets its group and slider after it is added, so callers step a frame before they
    // read the slider.
    Slider& MakeSlider(AudioMixerGroupType type) {
        GameObject& go = uitest::MakeRect(canvas.gameObject(), "Volume", {0.f, 0.f}, {400.f, 40.f});
        auto& slider = go.AddComponent<Slider>();
        auto& binding = go.AddComponent<AudioSettingSlider>();
        binding.mixerType = type;
        binding.slider = &slider;
        return slider;
    }
    // The object stays inactive while it is put together, so T is first enabled when the Button
    // and ToggleButton beside it exist.
    template <typename T>
    T& MakeToggle(const std::string& name, Vector2 at) {
        GameObject& go = uitest::MakeRect(canvas.gameObject(), name, at, {100.f, 100.f});
        go.SetActive(false);
        go.AddComponent<Button>();
        go.AddComponent<ToggleButton>();
        T& t = go.AddComponent<T>();
        go.SetActive(true);
        return t;
    }
};

TEST_F(SettingsWidgets, SliderOfASwitchedOffGroupShowsZeroAndKeepsTheSavedVolume) {
    HjAudioSettings::SetVolumn(AudioMixerGroupType::BgMusic, 0.4f);
    HjAudioSettings::SetOn(AudioMixerGroupType::BgMusic, false);
    Slider& slider = MakeSlider(AudioMixerGroupType::BgMusic);
    StepFrame();
    EXPECT_FLOAT_EQ(slider.value(), 0.f);
    // The default of -1 tells a missing entry from a saved one. Showing zero must not write zero
    // over the 0.4, or the volume would be lost when the group is switched on again.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("audio_volumn_BgMusic", -1.f), 0.4f);
    HjAudioSettings::SetOn(AudioMixerGroupType::BgMusic, true);
    EXPECT_FLOAT_EQ(HjAudioSettings::GetVolumn(AudioMixerGroupType::BgMusic), 0.4f);
}

TEST_F(SettingsWidgets, MovingTheSliderSavesTheVolume) {
    Slider& slider = MakeSlider(AudioMixerGroupType::SFX);
    StepFrame();
    // With nothing saved for the group, the slider starts at full volume.
    EXPECT_FLOAT_EQ(slider.value(), 1.f);
    slider.SetValue(0.3f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("audio_volumn_SFX", -1.f), 0.3f);
}

TEST_F(SettingsWidgets, TogglesShowTheSavedSwitchWhenEnabledAndSaveEachClick) {
    HjAudioSettings::SetOn(AudioMixerGroupType::SFX, false);
    foundation::PlayerDatas::SetCanVibrate(true);
    auto& sound = MakeToggle<AudioToggle>("Sound", {0.f, 0.f});
    sound.mixerType = AudioMixerGroupType::SFX;
    // The group was set after MakeToggle had already enabled the object. Enabling it again makes
    // it read the switch of the right group.
    sound.gameObject().SetActive(false);
    sound.gameObject().SetActive(true);
    auto& vibrate = MakeToggle<VibrateToggler>("Vibrate", {200.f, 0.f});
    EXPECT_FALSE(sound.toggle->isActive);
    EXPECT_TRUE(vibrate.toggle->isActive);
    // The toggles need one frame to hook up to their buttons before a click can reach them.
    StepFrame();
    UIEvents::Click({50.f, 50.f});
    UIEvents::Click({250.f, 50.f});
    EXPECT_TRUE(HjAudioSettings::IsOn(AudioMixerGroupType::SFX));
    EXPECT_FALSE(foundation::PlayerDatas::CanVibrate());
    HjAudioSettings::SetOn(AudioMixerGroupType::SFX, false);  // changed elsewhere
    // The widget reads the switch when it is enabled, so this is how it picks up a change made
    // elsewhere.
    sound.gameObject().SetActive(false);
    sound.gameObject().SetActive(true);
    EXPECT_FALSE(sound.toggle->isActive);
}

}  // namespace
