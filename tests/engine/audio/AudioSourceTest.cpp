/*
 * Checks playback position and end of clips on an audio source, and the groups and parameters of a
 * mixer. Sources advance on real time as frames are stepped, so the game's time scale neither
 * stops nor stretches a sound. A source counts as playing while its clip or a one-shot sounds, and
 * pausing, stopping or deactivating it ends that in different ways. The last test loads clips and
 * mixers from data assets.
 */
#include <fstream>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "support/ContentTest.h"

using namespace engine;

namespace {

class AudioSourceTest : public testsupport::EngineTest {
protected:
    AudioSource& MakeSource() { return GameObject::Create("Speaker").AddComponent<AudioSource>(); }
};

TEST_F(AudioSourceTest, LoopingClipPlaysOnThroughTimeScaleZero) {
    AudioSource& source = MakeSource();
    source.clip = AudioClip::Create("music", 2.f);
    source.loop = true;
    Time::SetTimeScale(0.f);
    source.Play();
    StepSeconds(5.0);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 1.f, 0.05f);  // 5 s into a 2 s loop
    EXPECT_FLOAT_EQ(Time::time(), 0.f);
}

// One clip played from the start for a given real time. Pitch divides the length: 1 s at pitch 2
// ends after 0.5 s, and at pitch 0.5 after 2 s, so it still plays at 1.9.
struct EndCase {
    const char* label;
    float length;
    float pitch;
    float timeScale;
    double wait;
    bool stillPlaying;
};
// The base fixture is already a test class, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second test base.
class AudioSourceEnds : public AudioSourceTest, public testing::WithParamInterface<EndCase> {};

TEST_P(AudioSourceEnds, OnTheRealClock) {
    const EndCase& c = GetParam();
    AudioSource& source = MakeSource();
    source.clip = AudioClip::Create("sfx", c.length);
    source.SetPitch(c.pitch);
    Time::SetTimeScale(c.timeScale);
    source.Play();
    StepSeconds(c.wait);
    EXPECT_EQ(source.isPlaying(), c.stillPlaying) << c.label;
}
// Test names may hold only letters, digits and underscores. The labels have spaces and colons, so
// the names use the index and the label goes into the failure message.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioSourceEnds,
    testing::Values(EndCase{"before its length", 1.f, 1.f, 1.f, 0.9, true},
                    EndCase{"after its length", 1.f, 1.f, 1.f, 1.1, false},
                    EndCase{"paused game: still ends", 1.f, 1.f, 0.f, 1.1, false},
                    EndCase{"slow motion does not stretch it", 1.f, 1.f, 0.25f, 1.1, false},
                    EndCase{"double pitch halves it", 1.f, 2.f, 1.f, 0.6, false},
                    EndCase{"half pitch doubles it", 1.f, 0.5f, 1.f, 1.9, true},
                    EndCase{"an empty clip ends at once", 0.f, 1.f, 1.f, 0.02, false}),
    [](const testing::TestParamInfo<EndCase>& param) { return "Case" + std::to_string(param.index); });

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnPauseGoesOn) {
    AudioSource& source = MakeSource();
    source.clip = AudioClip::Create("voice", 2.f);
    source.Play();
    StepSeconds(0.5);
    source.Pause();
    StepSeconds(3.0);
    // A paused source reports that it is not playing, just like a finished one; only the kept
    // position tells them apart here.
    EXPECT_FALSE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.5f, 0.02f);
    source.UnPause();
    StepSeconds(1.0);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 1.5f, 0.02f);
    // The clip has now played 0.5 + 1.0 + 0.6 = 2.1 s of its 2 s. The 3 s pause did not count.
    StepSeconds(0.6);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, StopRewindsAndPlayRestartsFromTheStart) {
    AudioSource& source = MakeSource();
    source.clip = AudioClip::Create("voice", 2.f);
    source.Play();
    StepSeconds(1.0);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0.f);
    // A position set while stopped is where the next Play begins: 1.5 plus 0.25 gives 1.75.
    source.SetTime(1.5f);
    source.Play();
    StepSeconds(0.25);
    EXPECT_NEAR(source.time(), 1.75f, 0.02f);
}

// The source has no clip of its own, so one-shots alone keep it playing. After 0.6 s the 0.5 s
// sound is gone, and after 1.1 s the 1 s sound is too.
TEST_F(AudioSourceTest, OneShotsSoundAlongsideTheClipAndEachEndsOnItsOwn) {
    AudioSource& source = MakeSource();
    source.PlayOneShot(AudioClip::Create("a", 0.5f));
    source.PlayOneShot(AudioClip::Create("b", 1.f));
    EXPECT_EQ(source.ActiveOneShots(), 2);
    StepSeconds(0.6);
    EXPECT_EQ(source.ActiveOneShots(), 1);
    EXPECT_TRUE(source.isPlaying());
    StepSeconds(0.5);
    EXPECT_FALSE(source.isPlaying());
}

// Play on an inactive object only logs a warning. The clip loops, so it cannot have run out by
// itself: deactivation is what stops it, and activating the object again does not resume it.
TEST_F(AudioSourceTest, InactiveSourceDoesNotPlayAndDeactivationStops) {
    testsupport::LogCapture log;
    AudioSource& source = MakeSource();
    source.clip = AudioClip::Create("loop", 1.f);
    source.loop = true;
    source.gameObject().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(log.Contains("disabled audio source"));

    source.gameObject().SetActive(true);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    source.gameObject().SetActive(false);
    source.gameObject().SetActive(true);
    EXPECT_FALSE(source.isPlaying());
}

// Neither a source without a clip nor a null one-shot is an error; both calls simply start
// nothing.
TEST_F(AudioSourceTest, MissingClipPlaysNothing) {
    AudioSource& source = MakeSource();
    source.Play();
    source.PlayOneShot(nullptr);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, ClipRejectsANegativeLength) {
    EXPECT_THROW(AudioClip::Create("bad", -1.f), std::invalid_argument);
    EXPECT_NE(AudioClip::Create("a", 1.f)->GetInstanceID(), AudioClip::Create("a", 1.f)->GetInstanceID());
}

TEST(AudioMixerTest, OnlyExposedParametersCanBeSetAndClearRestoresTheInitialValue) {
    // The last argument lists the exposed parameters with their initial values, which ClearFloat
    // returns to.
    auto mixer = AudioMixer::Create("Main", {"Master", "BgMusic", "Sfx"}, {{"SfxVolume", 0.f}});
    float value = 5.f;
    EXPECT_FALSE(mixer->SetFloat("Nope", -10.f));
    EXPECT_FALSE(mixer->GetFloat("Nope", value));
    // A failed read leaves the caller's variable as it was.
    EXPECT_FLOAT_EQ(value, 5.f);
    EXPECT_TRUE(mixer->SetFloat("SfxVolume", -120.f));
    ASSERT_TRUE(mixer->GetFloat("SfxVolume", value));
    EXPECT_FLOAT_EQ(value, -120.f);
    EXPECT_TRUE(mixer->ClearFloat("SfxVolume"));
    mixer->GetFloat("SfxVolume", value);
    EXPECT_FLOAT_EQ(value, 0.f);
}

TEST(AudioMixerTest, FindsGroupsByLeadingName) {
    auto mixer = AudioMixer::Create("Main", {"Master", "BgMusic", "Sfx", "SfxUi"}, {});
    // Matching is by prefix, so "Sfx" finds "SfxUi" as well, and the results keep the order in
    // which the groups were given.
    const auto sfx = mixer->FindMatchingGroups("Sfx");
    ASSERT_EQ(sfx.size(), 2u);
    EXPECT_EQ(sfx[0]->name(), "Sfx");
    EXPECT_EQ(&sfx[0]->audioMixer(), mixer.get());
    EXPECT_TRUE(mixer->FindMatchingGroups("Voice").empty());
    EXPECT_EQ(mixer->FindMatchingGroups("").size(), 4u);
}

class AudioContent : public testsupport::ContentTest {};

TEST_F(AudioContent, ClipsAndMixersLoadFromDataAssets) {
    Write("Audio/click", R"({"length": 0.25})");
    Write("Audio/Mixer", R"({"groups": ["Master", "Sfx"], "parameters": {"SfxVolume": -3}})");
    Write("Audio/bad", R"({"length": -2})");
    const auto clip = Resources::Load<AudioClip>("Audio/click");
    ASSERT_TRUE(clip);
    // The clip takes its name from the last part of the asset path.
    EXPECT_EQ(clip->name(), "click");
    EXPECT_FLOAT_EQ(clip->length(), 0.25f);
    const auto mixer = Resources::Load<AudioMixer>("Audio/Mixer");
    ASSERT_TRUE(mixer);
    float db = 0.f;
    EXPECT_TRUE(mixer->GetFloat("SfxVolume", db));
    EXPECT_FLOAT_EQ(db, -3.f);
    EXPECT_EQ(mixer->groups().size(), 2u);
    // The same negative length throws std::invalid_argument from Create but reaches a caller of
    // Load as a ResourceError.
    EXPECT_THROW(Resources::Load<AudioClip>("Audio/bad"), ResourceError);
}

}  // namespace
