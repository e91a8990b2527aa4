/*
 * Checks the path from saved sound settings to mixer decibels, and the pool of audio items that
 * play clips. HjAudioSettings keeps volumes and switches in PlayerPrefs and static defaults, and
 * raises events that a started AudioManager answers by setting mixer parameters. The manager plays
 * each effect on an item taken from its pool and takes the item back once the clip is over. Tests
 * build a manager with MakeManager, then step simulated time and look at the mixer, the pool and
 * the items' sources.
 */
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/Packages/Extension/Audio/AudioExtension.h"
#include "foundation/Packages/Extension/Audio/AudioManager.h"
#include "foundation/Packages/Extension/Audio/AudioUltilities.h"
#include "foundation/Packages/Extension/Audio/HjAudioSettings.h"
#include "support/EngineTest.h"

using namespace HjExtension::Audio;
using engine::AudioClip;

namespace {

// The fixture registers the item prefab under this key and MakeManager looks it up again, so both
// have to use the same string.
constexpr const char* kItemTemplate = "Tests/Audio/AudioItem";

class AudioManagerTest : public testsupport::EngineTest {
protected:
    AudioManagerTest() {
        // The defaults are static and a starting manager overwrites some of them, so they are
        // reset before and after each test to keep one test's values out of the next.
        HjAudioSettings::ResetDefaults();
        engine::Prefab::Register(kItemTemplate, [](engine::GameObject& root) {
            root.AddComponent<engine::AudioSource>();
            root.AddComponent<AudioItem>();
        });
        // The group and parameter names have to match what AudioUltilities returns, such as "Sfx"
        // with "SfxVolume". All start at 0 dB, which is full volume.
        mixer =
            engine::AudioMixer::Create("Main", {"Master", "BgMusic", "Sfx"},
                                       {{"MasterVolume", 0.f}, {"BgMusicVolume", 0.f}, {"SfxVolume", 0.f}});
    }
    ~AudioManagerTest() override { HjAudioSettings::ResetDefaults(); }

    // The fields are filled in after AddComponent but before the frame that runs Start, which is
    // when the mixer and the default volumes are put to use. Preferences a test wants picked up at
    // start have to be saved before this call.
    AudioManager& MakeManager(float bgDefault = 1.f, float sfxDefault = 1.f) {
        auto& m = engine::GameObject::Create("AudioManager").AddComponent<AudioManager>();
        m.mainMixer = mixer;
        m.audioItemTemplate = engine::Prefab::Find(kItemTemplate);
        m.defaultBGMusicVolume = bgDefault;
        m.defaultSfxVolume = sfxDefault;
        StepFrame();  // Start
        return m;
    }
    // An unknown parameter fails the test through the expectation, but the caller still gets a
    // number back and carries on.
    float Db(const char* parameter) const {
        float v = 0.f;
        EXPECT_TRUE(mixer->GetFloat(parameter, v));
        return v;
    }
    // Items returned to the pool stay children of the manager and are only deactivated, so the
    // active flag tells busy items from idle ones.
    int ActiveItems(const AudioManager& m) const {
        int n = 0;
        for (auto* t : m.transform().Children()) n += t->gameObject().activeSelf() ? 1 : 0;
        return n;
    }

    engine::AudioMixerPtr mixer;
};

// One row of the volume rule. An empty optional means the key is left out of the preferences,
// which differs from saving a zero; volume and db are the expected results.
struct VolumeCase {
    const char* label;
    std::optional<int> savedOn;
    std::optional<float> savedVolume;
    float volume;
    float db;
};
class AudioVolumeRule : public AudioManagerTest, public testing::WithParamInterface<VolumeCase> {};

TEST_P(AudioVolumeRule, GivesTheMixerTheSavedVolumeInDecibels) {
    const VolumeCase& c = GetParam();
    // The keys spell the group "SFX" and the volume "volumn", unlike the mixer's "Sfx", and have
    // to match the settings' own keys exactly or the saved values go unseen.
    if (c.savedOn) engine::PlayerPrefs::SetInt("is_audio_on_SFX", *c.savedOn);
    if (c.savedVolume) engine::PlayerPrefs::SetFloat("audio_volumn_SFX", *c.savedVolume);
    MakeManager();
    EXPECT_FLOAT_EQ(HjAudioSettings::GetVolumn(AudioMixerGroupType::SFX), c.volume) << c.label;
    // Decibels follow 20 * log10(volume): 0.5 gives -6.0206. Zero has no logarithm, so silence is
    // held at -120.
    EXPECT_NEAR(Db("SfxVolume"), c.db, 0.01f) << c.label;
}
INSTANTIATE_TEST_SUITE_P(Cases, AudioVolumeRule,
                         testing::Values(VolumeCase{"nothing saved", std::nullopt, std::nullopt, 1.f, 0.f},
                                         VolumeCase{"switched off", 0, 0.8f, 0.f, -120.f},
                                         VolumeCase{"half volume", 1, 0.5f, 0.5f, -6.0206f},
                                         VolumeCase{"a switch of 2 is not on", 2, 0.5f, 0.f, -120.f}));

TEST_F(AudioManagerTest, SwitchingOnRestoresTheSavedVolumeNotOne) {
    AudioManager& m = MakeManager();
    HjAudioSettings::SetVolumn(AudioMixerGroupType::BgMusic, 0.25f);
    // Switching off silences the group and makes GetVolumn report 0, but the saved 0.25 stays in
    // the preferences, which is what Toggle brings back.
    HjAudioSettings::SetOn(AudioMixerGroupType::BgMusic, false);
    EXPECT_NEAR(Db("BgMusicVolume"), -120.f, 0.01f);
    EXPECT_FLOAT_EQ(HjAudioSettings::GetVolumn(AudioMixerGroupType::BgMusic), 0.f);
    HjAudioSettings::Toggle(AudioMixerGroupType::BgMusic);
    EXPECT_NEAR(Db("BgMusicVolume"), AudioUltilities::GetDbValue(0.25f), 1e-4f);
    // The fallback of -1 can't be mistaken for a real value, so a key that was not written would
    // fail here.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("is_audio_on_BgMusic", -1), 1);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("audio_volumn_BgMusic", -1.f), 0.25f);
    (void)m;
}

TEST_F(AudioManagerTest, DefaultsAreOneUntilTheManagerStartsThenItsOwnForMusicAndEffects) {
    EXPECT_FLOAT_EQ(HjAudioSettings::GetVolumn(AudioMixerGroupType::BgMusic), 1.f);
    MakeManager(0.6f, 0.7f);
    // The manager brings its own defaults for music and effects only, so Master keeps the built-in
    // 1.
    EXPECT_FLOAT_EQ(HjAudioSettings::GetVolumn(AudioMixerGroupType::Master), 1.f);
    EXPECT_FLOAT_EQ(HjAudioSettings::GetVolumn(AudioMixerGroupType::BgMusic), 0.6f);
    EXPECT_FLOAT_EQ(HjAudioSettings::GetVolumn(AudioMixerGroupType::SFX), 0.7f);
    EXPECT_NEAR(Db("BgMusicVolume"), AudioUltilities::GetDbValue(0.6f), 1e-4f);
}

TEST_F(AudioManagerTest, GroupOutsideTheEnumerationIsTreatedAsEffects) {
    const auto odd = static_cast<AudioMixerGroupType>(7);
    EXPECT_EQ(AudioUltilities::GetMixerGroupName(odd), "Sfx");
    EXPECT_EQ(AudioUltilities::GetVolumnParamName(odd), "SfxVolume");
    // The default set through the odd value is read back through SFX, which shows that both end up
    // in the same slot.
    HjAudioSettings::SetDefault(odd, 0.3f);
    EXPECT_FLOAT_EQ(HjAudioSettings::GetVolumn(AudioMixerGroupType::SFX), 0.3f);
}

TEST_F(AudioManagerTest, EffectsInOneFrameUseTwoItemsAndReturnAfterTheirLengthEvenWhilePaused) {
    AudioManager& m = MakeManager();
    const auto clip = AudioClip::Create("coin", 0.5f);
    engine::Time::SetTimeScale(0.f);
    // Both plays fall in one frame, so the first item is still busy and the second clip needs
    // another. Time scale is zero, so the items can only come back if the wait ignores it.
    m.PlaySFX(std::vector{clip, clip});
    EXPECT_EQ(ActiveItems(m), 2);
    EXPECT_TRUE(m.UnuseAudioItems.empty());
    // The items are due back at 0.5 + 0.1 = 0.6 s: still out at 0.55 s, returned by 0.65 s.
    StepSeconds(0.55);
    EXPECT_EQ(ActiveItems(m), 2) << "held for the clip's length plus 0.1 s";
    StepSeconds(0.1);
    EXPECT_EQ(ActiveItems(m), 0);
    EXPECT_EQ(m.UnuseAudioItems.size(), 2u);
    m.PlaySFX(clip);
    EXPECT_EQ(m.transform().childCount(), 2) << "reused, not made anew";
    // A null clip takes no item, so only the effect played just before is active.
    m.PlaySFX(nullptr);
    EXPECT_EQ(ActiveItems(m), 1);
}

TEST_F(AudioManagerTest, BackgroundMusicChangesOnlyForANewClipUnlessOverridden) {
    AudioManager& m = MakeManager();
    const auto song = AudioClip::Create("song", 10.f);
    m.ChangeBGMusic(song);
    ASSERT_TRUE(m.bgAudioItem);
    EXPECT_EQ(m.playingBGMusicID, song->GetInstanceID());
    EXPECT_EQ(m.bgAudioItem->Source()->outputAudioMixerGroup->name(), "BgMusic");
    StepSeconds(2.0);
    // Asking for the clip already playing leaves it running at about 2 s; the override below
    // starts it again from 0.
    m.ChangeBGMusic(song);
    EXPECT_NEAR(m.bgAudioItem->Source()->time(), 2.f, 0.05f);
    m.ChangeBGMusic(song, true);
    EXPECT_FLOAT_EQ(m.bgAudioItem->Source()->time(), 0.f);
    // Eleven seconds is more than the clip's ten, so a track that did not loop would have ended by
    // now.
    StepSeconds(11.0);
    EXPECT_TRUE(m.bgAudioItem->IsPlaying()) << "the track loops and never returns to the pool";
    m.PauseBGMusic();
    EXPECT_FALSE(m.bgAudioItem->IsPlaying());
    EXPECT_FLOAT_EQ(m.bgAudioItem->Source()->volume, 0.f);
    // Replay starts the track from the beginning, not from where it was paused.
    m.ReplayBGMusic();
    EXPECT_TRUE(m.bgAudioItem->IsPlaying());
    EXPECT_FLOAT_EQ(m.bgAudioItem->Source()->time(), 0.f);
}

TEST_F(AudioManagerTest, RateLimitedEffectPlaysAtMostOncePerInterval) {
    AudioManager& m = MakeManager();
    const auto clip = AudioClip::Create("step", 3.f);  // long, so every play keeps its item busy
    // Moves the clock past the interval, so a limit counted from time zero could not hold back the
    // first play.
    StepSeconds(1.0);
    for (int frame = 0; frame < 72; ++frame) {  // 1.2 s
        m.PlayDelaySFX(clip, 0.5f);
        StepFrame();
    }
    // Plays start at about 0, 0.5 and 1.0 s of the 1.2 s run. None of the 3 s clips has ended, so
    // active items equal plays.
    EXPECT_EQ(ActiveItems(m), 3);
}

TEST_F(AudioManagerTest, PositionedEffectLeavesItsItemFlatForTheNextUser) {
    AudioManager& m = MakeManager();
    m.Play3DSFX(AudioClip::Create("boom", 0.2f), {1.f, 2.f, 3.f}, 30.f);
    AudioItem* item = m.transform().GetChild(0).gameObject().GetComponent<AudioItem>();
    EXPECT_FLOAT_EQ(item->Source()->spatialBlend, 1.f);
    EXPECT_FLOAT_EQ(item->Source()->maxDistance, 30.f);
    EXPECT_FLOAT_EQ(item->Source()->minDistance, 0.f);
    EXPECT_EQ(item->Source()->rolloffMode, engine::AudioRolloffMode::Linear);
    EXPECT_EQ(item->transform().position(), engine::Vector3(1.f, 2.f, 3.f));
    // The item is back after 0.2 + 0.1 = 0.3 s, so by 0.4 s the next sound can take it. Its
    // spatial blend has to be 0 again, or a flat sound would play as a positioned one.
    StepSeconds(0.4);
    EXPECT_FALSE(item->gameObject().activeSelf());
    AudioItem* next = m.PlaySound(AudioClip::Create("beep", 1.f), AudioMixerGroupType::SFX);
    EXPECT_EQ(next, item);
    EXPECT_FLOAT_EQ(next->Source()->spatialBlend, 0.f);
}

TEST_F(AudioManagerTest, FadesRunOnTheRealClockThenPauseOrResume) {
    AudioManager& m = MakeManager();
    AudioItem* item = m.PlaySound(AudioClip::Create("voice", 30.f), AudioMixerGroupType::SFX, true);
    engine::Time::SetTimeScale(0.f);
    item->PauseSmoothy(10.f);
    // After one frame the fade has begun but the source still plays: the pause comes only once the
    // volume is nearly zero. Time scale is zero, so progress here shows the fade uses unscaled
    // time.
    StepFrame();
    EXPECT_LT(item->Source()->volume, 1.f);
    EXPECT_TRUE(item->IsPlaying());
    StepSeconds(1.0);
    EXPECT_FALSE(item->IsPlaying());
    EXPECT_LE(item->Source()->volume, 0.01f);
    item->UnpauseSmoothy(10.f);
    StepSeconds(1.0);
    EXPECT_TRUE(item->IsPlaying());
    EXPECT_GE(item->Source()->volume, 0.99f);
}

TEST_F(AudioManagerTest, DestroyedManagerLeavesTheSettingsEvents) {
    AudioManager& m = MakeManager();
    EXPECT_EQ(HjAudioSettings::OnChangeAudioState.HandlerCount(), 1u);
    engine::Destroy(m.gameObject());
    // Destruction takes effect as the frame runs. The events are static and outlive the manager,
    // so a handler left behind would be called on a destroyed object.
    StepFrame();
    EXPECT_EQ(AudioManager::Ins(), nullptr);
    EXPECT_EQ(HjAudioSettings::OnChangeAudioState.HandlerCount(), 0u);
    EXPECT_EQ(HjAudioSettings::OnChangeAudioVolumn.HandlerCount(), 0u);
    HjAudioSettings::SetOn(AudioMixerGroupType::SFX, false);  // reaches nobody
}

TEST_F(AudioManagerTest, RecyleReturnsEveryItemAndEmptiesTheList) {
    AudioManager& m = MakeManager();
    std::vector<engine::Ref<AudioItem>> items{m.GetAudioItem(AudioMixerGroupType::SFX),
                                              m.GetAudioItem(AudioMixerGroupType::BgMusic)};
    // Items of different mixer groups go back to the same pool, and the caller's list is emptied
    // so it can't hand them back twice.
    foundation::AudioExtension::Recyle(items);
    EXPECT_TRUE(items.empty());
    EXPECT_EQ(m.UnuseAudioItems.size(), 2u);
    EXPECT_EQ(ActiveItems(m), 0);
}

}  // namespace
