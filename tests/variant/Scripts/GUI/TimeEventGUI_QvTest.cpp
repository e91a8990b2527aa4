/*
 * Checks the day and night countdown against a world clock. The widget is built by hand with its
 * text, two images and sprite pairs, while the world's event manager is added separately, so a
 * test can also run the widget without one. Each test steps time and reads the text, colour and
 * sprites that result.
 */
#include "variant/Scripts/GUI/TimeEventGUI_Qv.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/VariantTest.h"
#include "variant/Scripts/InGame/Manager/TimeEventManager_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldEventSetup_Qv.h"

namespace {
using engine::GameObject;
using engine::Sprite;
using variant::TimeEventGUI_Qv;

class TimeEventGUI : public testsupport::VariantTest {
protected:
    TimeEventGUI() {
        GameObject& go = GameObject::Create("TimeEvent");
        gui = &go.AddComponent<TimeEventGUI_Qv>();
        gui->countdownText = &go.AddComponent<engine::Text>();
        gui->bgTime = &GameObject::Create("Bg").AddComponent<engine::Image>();
        gui->iconTime = &GameObject::Create("Icon").AddComponent<engine::Image>();
        // Both lists hold the day's sprite first and the night's second.
        gui->listBgs = {Sprite::Named("bg_day"), Sprite::Named("bg_night")};
        gui->listIcons = {Sprite::Named("sun"), Sprite::Named("moon")};
    }
    // Kept out of the constructor so that a test can start with no world; until this runs, the
    // manager pointer is null.
    void AddWorld() {
        GameObject& world = GameObject::Create("WorldEvents");
        manager = &world.AddComponent<variant::TimeEventManager_Qv>();
        world.AddComponent<variant::WorldEventSetup_Qv>();
    }
    const std::string& Shown() const { return gui->countdownText->text; }

    TimeEventGUI_Qv* gui = nullptr;
    variant::TimeEventManager_Qv* manager = nullptr;
};

TEST_F(TimeEventGUI, CountsDownInTheDaysLookThenTheNights) {
    AddWorld();
    // The expected texts fit halves of six minutes with fractions of a second dropped: 360 - 65.5
    // = 294.5 s reads 04:54, and one frame into the night just under 360 s reads 05:59.
    StepSeconds(65.5, 0.05f);
    EXPECT_EQ(Shown(), "04:54");
    EXPECT_EQ(gui->countdownText->color, TimeEventGUI_Qv::kDayColor);
    EXPECT_EQ(gui->bgTime->sprite.name(), "bg_day");
    EXPECT_EQ(gui->iconTime->sprite.name(), "sun");
    manager->SkipToOpposite();
    StepFrame();
    EXPECT_EQ(Shown(), "05:59");
    EXPECT_EQ(gui->countdownText->color, TimeEventGUI_Qv::kNightColor);
    EXPECT_EQ(gui->bgTime->sprite.name(), "bg_night");
    EXPECT_EQ(gui->iconTime->sprite.name(), "moon");
}

// Five seconds are stepped at time scale 0; the text must stay the same, so the countdown follows
// game time.
TEST_F(TimeEventGUI, StandsStillWhileTheGameIsPaused) {
    AddWorld();
    StepSeconds(10.0);
    const std::string before = Shown();
    engine::Time::SetTimeScale(0.f);
    StepSeconds(5.0);
    EXPECT_EQ(Shown(), before);
}

// Two ways of having nothing to count: no manager at all, then a manager that is asked for an
// event ID it does not have. Both fall back to zero and the day's colour.
TEST_F(TimeEventGUI, ShowsZeroByDayForAnEventOrAWorldThatIsNotThere) {
    StepFrame();
    EXPECT_EQ(Shown(), "00:00") << "no world";
    AddWorld();
    gui->eventId = "Storm";
    StepFrame();
    EXPECT_EQ(Shown(), "00:00");
    EXPECT_EQ(gui->countdownText->color, TimeEventGUI_Qv::kDayColor);
}

// The missing entries are met on each of the three frames but reported only once, and the sprite
// that was already on the image survives.
TEST_F(TimeEventGUI, ASpriteListTooShortLeavesItsImageAndSaysSo) {
    testsupport::LogCapture log;
    gui->listIcons = {};
    gui->iconTime->sprite = Sprite::Named("authored");
    StepFrames(3);
    EXPECT_EQ(gui->iconTime->sprite.name(), "authored");
    EXPECT_EQ(log.Count("lacks its day and night entries"), 1);
}

}  // namespace
