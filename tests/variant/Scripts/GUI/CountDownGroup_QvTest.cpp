/*
 * Checks how a countdown writes its remaining time and how it runs. One call drives both texts and
 * the bar together, and starting another replaces the one in progress.
 */
#include "variant/Scripts/GUI/CountDownGroup_Qv.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace {
using variant::CountDownGroup_Qv;
using variant::TypeTime;

class CountDownGroup : public testsupport::EngineTest {
protected:
    CountDownGroup() {
        auto& go = engine::GameObject::Create("CountDown");
        group = &go.AddComponent<CountDownGroup_Qv>();
        group->timeText = engine::GameObject::Create("Text").AddComponent<engine::Text>();
        group->timeTextMesh = engine::GameObject::Create("TextMesh").AddComponent<engine::TextMesh>();
        group->progressImage = engine::GameObject::Create("Bar").AddComponent<engine::Image>();
    }
    CountDownGroup_Qv* group = nullptr;
};

TEST_F(CountDownGroup, WritesWholeSecondsRoundedUpOrMinutesAndSecondsDropped) {
    // Seconds are rounded up, so 2.3 shows "3"; Hour gives the same. Minutes drop the fraction:
    // 125.7 becomes 125, which is 2 * 60 + 5, or "02:05".
    const struct {
        TypeTime type;
        float left;
        const char* text;
    } cases[] = {{TypeTime::Second, 2.3f, "3"},
                 {TypeTime::Hour, 2.3f, "3"},
                 {TypeTime::Second, 0.f, "0"},
                 {TypeTime::Minute, 125.7f, "02:05"},
                 {TypeTime::Minute, 59.9f, "00:59"}};
    for (const auto& c : cases) {
        group->typeTime = c.type;
        EXPECT_EQ(group->TimeContent(c.left), c.text) << c.left;
    }
}

TEST_F(CountDownGroup, CountsDownOnEveryTextAndTheBarThenRunsItsFinishOnce) {
    int finished = 0;
    group->CountDown(4.f, [&] { ++finished; });
    EXPECT_FLOAT_EQ(group->progressImage->fillAmount(), 1.f);
    // One of four seconds has passed, leaving 3 / 4 = 0.75 of the bar. The tolerance allows for
    // time moving in whole frames.
    StepSeconds(1.0);
    EXPECT_EQ(group->timeText->text, "3");
    EXPECT_EQ(group->timeTextMesh->text, "3");
    EXPECT_NEAR(group->progressImage->fillAmount(), 0.75f, 0.02f);
    // Adds 10 where the first adds 1, so the total tells which finish ran and how often: exactly
    // 10 means this one, once.
    group->CountDown(2.f, [&] { finished += 10; });  // replaces the first, whose finish never runs
    // Runs half a second past the end, so the text and bar must stop at zero.
    StepSeconds(2.5);
    EXPECT_EQ(finished, 10);
    EXPECT_EQ(group->timeText->text, "0");
    EXPECT_FLOAT_EQ(group->progressImage->fillAmount(), 0.f);
}

}  // namespace
