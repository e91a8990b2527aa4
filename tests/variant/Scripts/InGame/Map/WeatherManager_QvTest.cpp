/*
 * Runs a weather manager over long stretches of stepped time and checks when the weather changes
 * and what is playing. The fixture subscribes to the change event and records time and index, from
 * which Gaps works out the waits. AddWeather builds a manager with three weathers, and tests that
 * need other switches or limits set them before the first step, because the start runs in that
 * frame. Counting emitting effects and playing sounds shows that a new weather replaces the last
 * one and is not added to it.
 */
#include "variant/Scripts/InGame/Map/WeatherManager_Qv.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/VariantTest.h"
#include "variant/Scripts/InGame/Manager/AppRemoteDatas_Qv.h"

namespace {
using engine::GameObject;
using variant::WeatherManager_Qv;

// Length of a stepped frame in seconds. The upper bounds on the gaps allow one frame more, since a
// wait that ends between two frames is noticed only in the later one.
constexpr float kStep = 0.05f;

class WeatherManager : public testsupport::VariantTest {
protected:
    // Subscribes before a manager exists, so that the weather of its first frame is recorded too.
    // The event is static and needs no instance.
    WeatherManager() {
        onChange = WeatherManager_Qv::OnChangeWeather.Subscribe([this](int index) {
            changes.push_back({engine::Time::time(), index});
        });
    }
    // Review mode off unless told, then a manager of three weathers; its start runs on the next frame.
    WeatherManager_Qv& AddWeather(bool review = false) {
        // With review set, no remote data object is added here, and the manager is expected to
        // behave as in review mode.
        if (!review) Add<variant::AppRemoteDatas_Qv>("RemoteDatas").ReviewConfig = false;
        GameObject& go = GameObject::Create("Weather");
        go.SetActive(false);
        auto& manager = go.AddComponent<WeatherManager_Qv>();
        for (const char* name : {"Rain", "Snow", "Fog"}) {
            GameObject& weather = GameObject::Create(name);
            weather.SetActive(false);  // an effect added to an active object plays at once
            auto& effect = weather.AddComponent<engine::ParticleSystem>();
            effect.playOnAwake = false;
            auto& audio = weather.AddComponent<engine::AudioSource>();
            audio.clip = engine::AudioClip::Create(name, 20.f);
            audio.loop = true;
            manager.weatherObjects.push_back({&effect, &audio});
            weather.SetActive(true);
        }
        go.SetActive(true);
        return manager;
    }
    int Emitting(const WeatherManager_Qv& manager) const {
        int n = 0;
        for (const auto& weather : manager.weatherObjects) n += weather.effectObject->isEmitting() ? 1 : 0;
        return n;
    }
    int Sounding(const WeatherManager_Qv& manager) const {
        int n = 0;
        for (const auto& weather : manager.weatherObjects) n += weather.audio->isPlaying() ? 1 : 0;
        return n;
    }
    // The gaps between the changes after the first weather.
    std::vector<float> Gaps() const {
        // A number of changes gives one gap fewer, and none or one gives an empty list. Callers
        // check the count first, as front() on an empty list is undefined.
        std::vector<float> gaps;
        for (size_t i = 1; i < changes.size(); ++i) gaps.push_back(changes[i].time - changes[i - 1].time);
        return gaps;
    }

    struct Change {
        float time;
        int index;
    };
    std::vector<Change> changes;
    engine::Subscription onChange;
};

TEST_F(WeatherManager, InReviewModeNoWeatherPlaysOrIsScheduled) {
    WeatherManager_Qv& manager = AddWeather(true);
    // Longer than the longest wait of 300 s, so a change that had been scheduled would have shown
    // itself.
    StepSeconds(400.0, kStep);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(manager.currentIndex, -1);
    EXPECT_FALSE(manager.currentTween.IsActive());
    EXPECT_EQ(Emitting(manager), 0);
    EXPECT_EQ(Sounding(manager), 0);
}

TEST_F(WeatherManager, OneWeatherPlaysFromTheFirstFrameAndChangesEveryOneToFiveMinutes) {
    WeatherManager_Qv& manager = AddWeather();
    StepFrame(kStep);
    ASSERT_EQ(changes.size(), 1u);
    // Six waits of 300 s fill 1800 s, so with the first weather seven changes are the fewest to
    // expect.
    StepSeconds(1800.0, kStep);
    ASSERT_GE(changes.size(), 7u) << "at most five minutes apart";
    for (float gap : Gaps()) {
        // The small tolerance absorbs the rounding in the difference of two float times.
        EXPECT_GE(gap, 60.f - 1e-3f);
        EXPECT_LE(gap, 300.f + kStep);
    }
    EXPECT_EQ(Emitting(manager), 1);
    EXPECT_EQ(Sounding(manager), 1);
    const auto& playing = manager.weatherObjects[static_cast<size_t>(manager.currentIndex)];
    EXPECT_TRUE(playing.effectObject->isEmitting());
    EXPECT_TRUE(playing.audio->isPlaying());
}

// Changes in the first 1000 s, the start's weather included.
struct CycleCase {
    const char* name;
    bool autoStart;
    bool loop;
    size_t changes;
};
std::string CaseName(const testing::TestParamInfo<CycleCase>& info) { return info.param.name; }
class WeatherCycle : public WeatherManager, public testing::WithParamInterface<CycleCase> {};

// Without autoStart the start's weather is the only one, whatever loop says. With autoStart but no
// loop, one more change follows and the schedule ends. 1000 s has room for three waits of 300 s,
// so a cycle that went on would exceed the expected count.
TEST_P(WeatherCycle, ChangesAsOftenAsItsSwitchesSay) {
    WeatherManager_Qv& manager = AddWeather();
    manager.autoStart = GetParam().autoStart;
    manager.loop = GetParam().loop;
    StepSeconds(1000.0, kStep);
    EXPECT_EQ(changes.size(), GetParam().changes);
    // Only the case that expects two changes has a gap to measure.
    if (changes.size() == 2) {
        EXPECT_GE(Gaps().front(), 60.f - 1e-3f);
        EXPECT_LE(Gaps().front(), 300.f + kStep);
    }
    EXPECT_EQ(Emitting(manager), 1) << "the last weather stays";
}

INSTANTIATE_TEST_SUITE_P(Switches, WeatherCycle,
                         testing::Values(CycleCase{"NoAutoStart", false, true, 1},
                                         CycleCase{"NoAutoStartNoLoop", false, false, 1},
                                         CycleCase{"NoLoop", true, false, 2}),
                         CaseName);

TEST_F(WeatherManager, AReversedRangeIsReadInOrder) {
    testsupport::LogCapture log;
    WeatherManager_Qv& manager = AddWeather();
    // The limits are given the wrong way round, yet the gaps must still lie between 60 and 300 s.
    // Four waits of 300 s take 1200 s, so 1500 s must hold at least five changes. The message
    // about the range comes once, however many waits are drawn.
    manager.minInterval = 300.f;
    manager.maxInterval = 60.f;
    StepSeconds(1500.0, kStep);
    ASSERT_GE(changes.size(), 5u);
    for (float gap : Gaps()) {
        EXPECT_GE(gap, 60.f - 1e-3f);
        EXPECT_LE(gap, 300.f + kStep);
    }
    EXPECT_EQ(log.Count("read in order"), 1);
}

TEST_F(WeatherManager, WaitsWhileTheGameIsPaused) {
    AddWeather();
    StepFrame(kStep);
    // Frames go on but game time stands still, so 600 s of stepping, twice the longest wait, bring
    // no second change.
    engine::Time::SetTimeScale(0.f);
    StepSeconds(600.0, kStep);
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(WeatherManager, StopKeepsTheWeatherSkipChangesAtOnceClearSilencesOnlyTheEffects) {
    WeatherManager_Qv& manager = AddWeather();
    StepFrame(kStep);
    // Ends the schedule but not the weather: 400 s later there is still one change and its effect
    // is emitting.
    manager.StopWeather();
    StepSeconds(400.0, kStep);
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(Emitting(manager), 1);

    // Changes within the call, without a frame, and also starts the schedule again after the stop.
    // The active tween is the wait for the next change.
    manager.SkipToNextWeather();
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_TRUE(manager.currentTween.IsActive());
    // One frame beyond the longest wait, so that the scheduled change has had time to come.
    StepSeconds(300.0 + kStep, kStep);
    EXPECT_EQ(changes.size(), 3u);

    manager.ClearWeather();
    EXPECT_EQ(manager.currentIndex, -1);
    EXPECT_EQ(Emitting(manager), 0);
    EXPECT_EQ(Sounding(manager), 1) << "the weather's sound is left playing";
}

}  // namespace
