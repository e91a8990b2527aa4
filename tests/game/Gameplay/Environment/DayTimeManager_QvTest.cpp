/*
 * Runs the day and night cycle through its phase lengths, day count, choice of event and saved
 * values. A day's end starts the night of the current event; a night's end counts a day and moves
 * to the next event, going back to the first after the last. The manager reads its saved values
 * during its set-up, so a test that needs some writes them before adding it. Phase changes are
 * announced through static events, which lets the fixture listen before a manager exists.
 */
#include "game/Gameplay/Environment/DayTimeManager_Qv.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/InputService.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Prefab.h"
#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"
#include "support/DayNightTest.h"

namespace {
using game::DayTimeManager_Qv;
using game::EventData_Qv;
using game::WorkerQualityLava;

// The store is fresh unless a test writes it first; every change of phase is recorded.
class DayTime : public testsupport::DayNightTest {
protected:
    static bool SavedDay() {
        // The default makes a missing key read as day, which is what a fresh store gives.
        return foundation::PlayerPrefsExtension::GetBool(DayTimeManager_Qv::IS_DAY_TIME, true);
    }

    std::vector<bool> cycles;
    // Subscribed before a manager is added, so the day announced during the set-up is recorded as
    // the first entry.
    engine::Subscription onCycle =
        DayTimeManager_Qv::OnChangeCycle.Subscribe([this](bool isDay) { cycles.push_back(isDay); });
};

TEST_F(DayTime, ALaunchAfterQuittingAtNightStartsAFullDayWithTheSameEvent) {
    auto events = MakeEvents(3);
    engine::PlayerPrefs::SetInt(DayTimeManager_Qv::EVENT_INDEX_KEY, 1);
    auto* manager = &AddDayTime(events);
    // The day takes 60 s, so this is 10 s into the night of 30 s.
    StepSeconds(70.0);
    ASSERT_FALSE(manager->IsDay());
    EXPECT_EQ(manager->CurrentEvent->ID, "event1");
    StepSeconds(6.0);  // the save timer has written the time left of the night
    engine::PlayerPrefs::Save();

    // From here the old manager pointer is not used again until it is set to the new manager.
    Relaunch();
    EXPECT_FALSE(SavedDay()) << "the saved flag keeps the night until a manager's set-up";
    EXPECT_LT(engine::PlayerPrefs::GetFloat(DayTimeManager_Qv::CYCLE_TIME_KEY, 0.f), 30.f);
    std::vector<int> days;
    auto onDay = DayTimeManager_Qv::OnStartNewDay.Subscribe([&](int d) { days.push_back(d); });
    manager = &AddDayTime(events);
    StepFrame();
    EXPECT_TRUE(manager->IsDay());
    EXPECT_EQ(manager->DayCount(), 0);
    EXPECT_EQ(days, std::vector<int>{0});
    EXPECT_FLOAT_EQ(manager->totalCycleTime, 60.f);
    // A full day less the frame just stepped: the saved time, under 30 s, is not taken up again.
    // The broken-off night never ended, so the count stays 0 and the event stays event1.
    EXPECT_GT(manager->CycleTime, 59.9f);
    EXPECT_EQ(manager->CurrentEvent->ID, "event1");
}

TEST_F(DayTime, AFreshInstallReadsDay) {
    EXPECT_TRUE(SavedDay());
    auto& manager = AddDayTime(MakeEvents(1));
    EXPECT_TRUE(manager.IsDay());
    EXPECT_EQ(cycles, std::vector<bool>{true});
}

TEST_F(DayTime, AFullCycleAtDoubleSpeedLastsHalfTheTimeAndCountsTheDay) {
    auto& manager = AddDayTime(MakeEvents(3));
    // At double speed the 60 s day lasts 30 s and the 30 s night 15 s. The checks fall at 29.9 s,
    // 30.1 s, 44.9 s and 45.1 s, just before and after each change.
    manager.simulateSpeed = 2.f;
    StepSeconds(29.9);
    EXPECT_TRUE(manager.IsDay());
    StepSeconds(0.2);
    EXPECT_FALSE(manager.IsDay());
    EXPECT_EQ(manager.CurrentEvent->ID, "event0") << "a day's end starts the night of the chosen event";
    StepSeconds(14.8);
    EXPECT_FALSE(manager.IsDay());
    StepSeconds(0.2);
    EXPECT_TRUE(manager.IsDay());
    EXPECT_EQ(manager.DayCount(), 1);
    EXPECT_EQ(manager.CurrentEvent->ID, "event1");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(DayTimeManager_Qv::EVENT_INDEX_KEY, -1), 1);
    EXPECT_EQ(cycles, (std::vector<bool>{true, false, true}));
}

TEST_F(DayTime, EndingANightEarlyStillCountsTheDayAndTheEventsWrapAfterTheLast) {
    auto& manager = AddDayTime(MakeEvents(2));
    std::vector<std::string> ids;
    for (int night = 0; night < 3; ++night) {
        manager.EndCycle();
        StepFrames(5);
        ASSERT_FALSE(manager.IsDay());
        ids.push_back(manager.CurrentEvent->ID);
        // EndCycle cut the day short; the night is instead left with a sliver of time, so it ends
        // through its own countdown within the five frames.
        manager.CycleTime = 0.05f;
        StepFrames(5);
        ASSERT_TRUE(manager.IsDay());
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"event0", "event1", "event0"}));
    EXPECT_EQ(manager.DayCount(), 3);
}

TEST_F(DayTime, ASavedIndexPastTheListGivesTheLastEventThenWrapsToTheFirst) {
    // An index of 7 in a list of three is held to 2, the last event, and the next step wraps to 0.
    // Counting on from the raw 7 would give 8, which wraps to 2 and would show event2 again.
    engine::PlayerPrefs::SetInt(DayTimeManager_Qv::EVENT_INDEX_KEY, 7);
    auto& manager = AddDayTime(MakeEvents(3));
    EXPECT_EQ(manager.CurrentEvent->ID, "event2");
    EndPhase(manager);
    EndPhase(manager);
    EXPECT_EQ(manager.CurrentEvent->ID, "event0");
}

TEST_F(DayTime, WithoutEventsNightsStillComeAndGo) {
    AddAppManager();
    auto& manager = AddDayTime(std::make_shared<game::ListEventData>(), 1.f, 1.f);
    // With phases of 1 s the nights end at 2 s and 4 s, which makes two counted days. An empty
    // list leaves no current event and no notice, but the phases go on.
    StepSeconds(5.0);
    EXPECT_EQ(manager.CurrentEvent, nullptr);
    EXPECT_EQ(manager.DayCount(), 2);
    EXPECT_EQ(game::AppManagerBrk_Qv::Ins()->LastNotice(), "");
}

TEST_F(DayTime, APhaseOfNoLengthLastsOneFrame) {
    auto& manager = AddDayTime(MakeEvents(2), 0.f, 0.f);
    EXPECT_EQ(cycles.size(), 1u) << "the first day must not end inside the manager's set-up";
    // Each frame ends one phase, so four frames add four entries to the first day's. Two of the
    // phases ended are nights, hence two days.
    StepFrames(4);
    EXPECT_EQ(cycles, (std::vector<bool>{true, false, true, false, true}));
    EXPECT_EQ(manager.DayCount(), 2);
}

TEST_F(DayTime, TheSkipKeyActsOnlyWhereAKeyboardIsPresent) {
    auto& manager = AddDayTime(MakeEvents(1));
    auto& input = runtime().Service<engine::InputService>();
    // Shortcuts are on in both passes, so the keyboard is the one difference: the first press
    // leaves the day running and the second ends it.
    input.SetDebugShortcuts(true);
    for (const bool keyboard : {false, true}) {
        input.SetKeyboardPresent(keyboard);
        input.PressKey(engine::KeyCode::I);
        StepFrame();
        input.ReleaseKey(engine::KeyCode::I);
        StepFrames(5);
        EXPECT_EQ(manager.IsDay(), !keyboard) << "keyboard " << keyboard;
    }
}

TEST_F(DayTime, NightWearsItsEventsLookAndGroupAndDayTakesThemOff) {
    // An empty group is enough, as the test looks at whether it is there and where it hangs, not
    // at what it holds.
    engine::Prefab::Register("Test/NightGroup", [](engine::GameObject&) {});
    auto events = MakeEvents(1);
    events->Datas[0]->EnvSettings.EnvGroup = engine::Prefab::Find("Test/NightGroup");
    auto& app = AddAppManager();
    engine::GameObject& env = engine::GameObject::Create("Environment");
    auto& environment = env.AddComponent<game::EventEnvironment>();
    auto& light = engine::GameObject::Create("Sun").AddComponent<engine::Light>();
    environment._light = engine::Ref<engine::Light>(&light);
    environment.defaultSettings.LightIntensity = 1.2f;
    environment.defaultSettings.AmbientColor = engine::Color::white;

    auto& manager = AddDayTime(events, 60.f, 30.f, engine::Ref<game::EventEnvironment>(&environment));
    EXPECT_FLOAT_EQ(light.intensity, 1.2f);

    std::vector<float> ambientAtChange;
    // Subscribed after the manager's set-up, so the first day is not recorded and the list holds
    // two values, one for the night and one for the day after it.
    auto onCycle = DayTimeManager_Qv::OnChangeCycle.Subscribe(
        [&](bool) { ambientAtChange.push_back(engine::RenderSettings::ambientLight().r); });
    EndPhase(manager);
    EXPECT_EQ(app.LastNotice(), "Event 0 started!");
    EXPECT_FLOAT_EQ(light.intensity, 0.2f);
    EXPECT_TRUE(engine::RenderSettings::fog());
    ASSERT_TRUE(environment.currentEnv);
    // Hanging under the environment object, the group moves with it and goes when it is destroyed.
    EXPECT_EQ(environment.currentEnv->transform().parent(), &env.transform());

    EndPhase(manager);
    EXPECT_FALSE(environment.currentEnv);
    EXPECT_FLOAT_EQ(light.intensity, 1.2f);
    EXPECT_FALSE(engine::RenderSettings::fog());
    EXPECT_EQ(ambientAtChange, (std::vector<float>{0.1f, 1.f})) << "the look is on before the change is told";
}

TEST_F(DayTime, TheTimeLeftIsSavedEveryPeriodAndTheDayParameterCarriesTheCount) {
    auto& manager = AddDayTime(MakeEvents(1));
    manager.saveCycleTimer.timeDelay = 1.f;
    // At 10.5 s there are 49.5 s left, and with a save each second the stored value is at most
    // about a second older, up to 50.5. The tolerance round 50 covers both.
    StepSeconds(10.5);
    const float saved = engine::PlayerPrefs::GetFloat(DayTimeManager_Qv::CYCLE_TIME_KEY, 0.f);
    EXPECT_NEAR(saved, 50.f, 1.1f);
    manager.SetDayCount(4);
    const auto parameter = manager.DayParameter();
    EXPECT_EQ(parameter.name, "day");
    // The count travels as text; std::get would throw if the parameter held a number instead.
    EXPECT_EQ(std::get<std::string>(parameter.value), "4");
}

}  // namespace
