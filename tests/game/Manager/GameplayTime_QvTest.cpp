/*
 * Tests the running total of play time: how polls add to it, how it carries over to the next run
 * and how passing a mark logs an engagement event. A period of 1 s lets the total grow by itself,
 * while the engagement tests use 1000 s so that no poll disturbs the totals they write by hand.
 */
#include "game/Manager/GameplayTime_Qv.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/GameDataTest.h"

namespace {
using game::GameplayTime_Qv;

class PlayTime : public testsupport::GameDataTest {
protected:
    // Sets period and marks before a frame is stepped, so the component starts with them. Marks
    // are in minutes, the total in seconds.
    GameplayTime_Qv& AddPlayTime(std::vector<int> marks = {}, float period = 1.f) {
        auto& playTime = Add<GameplayTime_Qv>("PlayTime");
        playTime.updateTimer.timeDelay = period;
        playTime.engagementTimes = std::move(marks);
        return playTime;
    }
};

TEST_F(PlayTime, AddsTheUnscaledTimeToTheSavedTotalOnEachPoll) {
    engine::PlayerPrefs::SetFloat("play_time", 100.f);
    std::vector<float> written;
    auto sub = GameplayTime_Qv::OnUpdatePlayTime.Subscribe([&](float total) { written.push_back(total); });
    AddPlayTime();
    StepSeconds(10.0);
    // 100 saved plus 10 played. The tolerance of one period is needed because time since the last
    // poll isn't in the total yet.
    EXPECT_NEAR(GameplayTime_Qv::PlayTime(), 110.f, 1.f);
    EXPECT_GE(written.size(), 9u);
    EXPECT_FLOAT_EQ(written.back(), GameplayTime_Qv::PlayTime()) << "raised with each new total";

    // The poll follows game time, so a pause adds nothing until play resumes, then its whole length.
    const float beforePause = GameplayTime_Qv::PlayTime();
    engine::Time::SetTimeScale(0.f);
    StepSeconds(5.0);
    EXPECT_FLOAT_EQ(GameplayTime_Qv::PlayTime(), beforePause);
    engine::Time::SetTimeScale(1.f);
    // Just over one period, so one poll comes after the pause and brings the 5 s pause plus 1.1 s
    // of play.
    StepSeconds(1.1);
    EXPECT_NEAR(GameplayTime_Qv::PlayTime(), beforePause + 6.1f, 1.f);
}

TEST_F(PlayTime, ContinuesTheTotalOfEarlierRuns) {
    AddPlayTime();
    StepSeconds(3.0);
    const float firstRun = GameplayTime_Qv::PlayTime();
    Relaunch();
    // The new run gets a new component, so the earlier total can only come from what was saved.
    AddPlayTime();
    StepSeconds(3.0);
    EXPECT_NEAR(GameplayTime_Qv::PlayTime(), firstRun + 3.f, 1.f);
}

// Marks are logged once per install: a mark already passed at start is dropped, and a write logs at most
// one mark however many it passes.
struct EngagementCase {
    const char* name;
    // The total in seconds before the component starts; writes holds the totals then set, in
    // order.
    float saved;
    std::vector<float> writes;
    std::vector<std::string> logged;
    // GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes.
    friend void PrintTo(const EngagementCase& c, std::ostream* os) { *os << c.name; }
};

class PlayTimeEngagement : public PlayTime, public testing::WithParamInterface<EngagementCase> {};

TEST_P(PlayTimeEngagement, LogsEachMarkOnceWithTheMode) {
    const EngagementCase& c = GetParam();
    AddAnalytics();
    AddLoader(MakeWorld("lava"));
    engine::PlayerPrefs::SetFloat("play_time", c.saved);
    auto& playTime = AddPlayTime({1, 2, 3, 4}, 1000.f);
    // Marks already passed are dropped at start, so a frame has to run before the first write.
    StepFrame();
    for (float total : c.writes) playTime.SetPlayTime(total);
    EXPECT_EQ(SentEvents("player_engagement_time"), c.logged);
}

// A saved 150 s is past minutes 1 and 2, so 181 and 241 log 3 and 4. A jump to 300 s passes four
// marks but logs only minute 1, and writing 300 again logs minute 2. At exactly 60 s nothing is
// logged, since the total must exceed the mark.
INSTANTIATE_TEST_SUITE_P(Cases, PlayTimeEngagement,
                         testing::Values(EngagementCase{"FreshInstall",
                                                        0.f,
                                                        {59.f, 61.f, 119.f, 121.f},
                                                        {"minute=1 mode=LvMode ", "minute=2 mode=LvMode "}},
                                         EngagementCase{"TwoMarksAlreadyPassed",
                                                        150.f,
                                                        {181.f, 241.f},
                                                        {"minute=3 mode=LvMode ", "minute=4 mode=LvMode "}},
                                         EngagementCase{"OneMarkAWrite",
                                                        0.f,
                                                        {300.f, 300.f},
                                                        {"minute=1 mode=LvMode ", "minute=2 mode=LvMode "}},
                                         EngagementCase{"ExactlyOnTheMarkIsNotPast", 0.f, {60.f}, {}}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
