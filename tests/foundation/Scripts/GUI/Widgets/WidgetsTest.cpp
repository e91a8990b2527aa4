/*
 * Checks small interface widgets: a countdown, a button that shrinks when pressed, a toggle, a bar
 * that collects flying icons and a marker that follows a fill. The fixtures build each widget in
 * code and count its callbacks, and the tests then step the clock and compare what is shown with
 * what was called. Several tests stop scaled time to prove that a widget runs on the real clock.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UiTestSupport.h"
#include "foundation/Packages/Extension/Audio/AudioManager.h"
#include "foundation/Scripts/GUI/Widgets/ButtonScale.h"
#include "foundation/Scripts/GUI/Widgets/GetPointBar.h"
#include "foundation/Scripts/GUI/Widgets/ImageFillFollow.h"
#include "foundation/Scripts/GUI/Widgets/JumpIcon.h"
#include "foundation/Scripts/GUI/Widgets/Timer.h"
#include "foundation/Scripts/GUI/Widgets/ToggleButton.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace HjExtension::GUI;

namespace {

struct FormatCase {
    int second;
    TimerType type;
    const char* text;
};
class CountDownFormat : public testing::TestWithParam<FormatCase> {};
TEST_P(CountDownFormat, GivesHoursMinutesOrSeconds) {
    EXPECT_EQ(Timer::GetCountDownFormat(GetParam().second, GetParam().type), GetParam().text);
}
// 3725 is 1 * 3600 + 2 * 60 + 5. The minute form does not carry into hours, so 6000 seconds read
// 100:00. A type outside the enum falls back to the hour form.
INSTANTIATE_TEST_SUITE_P(Cases, CountDownFormat,
                         testing::Values(FormatCase{3725, TimerType::hour, "01:02:05"},
                                         FormatCase{125, TimerType::minute, "02:05"},
                                         FormatCase{6000, TimerType::minute, "100:00"},
                                         FormatCase{42, TimerType::second, "42"},
                                         FormatCase{59, static_cast<TimerType>(7), "00:00:59"},
                                         FormatCase{0, TimerType::minute, "00:00"}));

class Widgets : public testsupport::EngineTest {
protected:
    Canvas& canvas = uitest::MakeCanvas();
};

// The text sits on the timer's own object and the type is plain seconds, so the shown strings are
// bare numbers.
class TimerTest : public Widgets {
protected:
    TimerTest() {
        GameObject& go = GameObject::Create("Timer");
        text = &go.AddComponent<Text>();
        timer = &go.AddComponent<Timer>();
        timer->type = TimerType::second;
    }
    Text* text = nullptr;
    Timer* timer = nullptr;
    int finished = 0;
    // Every callback made here raises the same counter, so a test sees how many counts finished
    // but not which.
    std::function<void()> Finish() {
        return [this] { ++finished; };
    }
};

TEST_F(TimerTest, CountsDownOnTheRealClockShowingEachValueBeforeItsSecond) {
    Time::SetTimeScale(0.f);
    timer->CountDown(3, Finish());
    // The first value is taken before any frame has passed, so the call itself must already show
    // 3.
    std::vector<std::string> shown{text->text};
    for (int i = 0; i < 3; ++i) {
        StepSeconds(1.0);
        shown.push_back(text->text);
    }
    // A value is shown at the start of its second, so the last text is 1 and zero is never shown,
    // even though CurrentSecond ends at 0.
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "1"}));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(timer->CurrentSecond(), 0);
}

TEST_F(TimerTest, ZeroFinishesInsideTheCallAndAddedSecondsLengthenIt) {
    timer->CountDown(0, Finish());
    EXPECT_EQ(finished, 1);
    timer->CountDown(2, Finish());
    // The count becomes 2 + 2 = 4 seconds: still running at 3.5 and finished by 4.5.
    timer->AddSecond(2);
    StepSeconds(3.5);
    EXPECT_EQ(finished, 1);
    StepSeconds(1.0);
    EXPECT_EQ(finished, 2);
}

TEST_F(TimerTest, HaltResumesWhereItStoodAndStoppingCompletelyOrReplacingDropsTheFinish) {
    timer->CountDown(3, Finish());
    StepSeconds(0.5);
    timer->StopCountDown(false);
    StepSeconds(5.0);
    // The second under way is already taken off, so half a second into a count of 3 leaves 2. The
    // 5 seconds spent halted change nothing.
    EXPECT_EQ(timer->CurrentSecond(), 2);
    timer->ContinueCountDown();
    // Two whole seconds remain after the halt, not 2.5, so 2.1 is enough to finish.
    StepSeconds(2.1);
    EXPECT_EQ(finished, 1);

    timer->CountDown(5, Finish());
    timer->CountDown(1, {});  // replaces it: the first finish never runs
    timer->CountDown(4, Finish());
    timer->StopCountDown(true);
    // Longer than any of the three counts, so a finish that had survived would have run by now.
    StepSeconds(6.0);
    EXPECT_EQ(finished, 1);
}

TEST_F(TimerTest, RunsOnWhileInactiveButEndsWithTheWidget) {
    timer->CountDown(2, Finish());
    timer->gameObject().SetActive(false);
    StepSeconds(2.1);
    EXPECT_EQ(finished, 1) << "the count runs on the persistent manager";
    timer->gameObject().SetActive(true);
    timer->CountDown(2, Finish());
    // Destroying the widget drops its count, unlike deactivating it, which let the first one
    // finish.
    Destroy(timer->gameObject());
    StepSeconds(3.0);
    EXPECT_EQ(finished, 1);
}

// A button named Play that records presses, clicks and the names reported through the callback
// shared by all buttons of the class.
class ButtonScaleTest : public Widgets {
protected:
    ButtonScaleTest() {
        GameObject& go = uitest::MakeRect(canvas.gameObject(), "Play", {100.f, 100.f}, {200.f, 100.f});
        button = &go.AddComponent<ButtonScale>();
        button->transition = ButtonScale::Transition::None;
        button->onClick.AddListener([this] { ++clicks; });
        button->OnPointerDownCallback = [this] { ++downs; };
        // The callback belongs to the class and passes the object's name, so the subscription is
        // held in the fixture.
        names = ButtonScale::OnClickButtonCallback.Subscribe([this](std::string n) { clicked.push_back(n); });
    }
    float Scale() const { return button->transform().localScale().x; }
    ButtonScale* button = nullptr;
    int clicks = 0, downs = 0;
    std::vector<std::string> clicked;
    Subscription names;
};

TEST_F(ButtonScaleTest, ShrinksWhilePressedAndComesBackAfterADisable) {
    UIEvents::PointerDown(0, {150.f, 150.f});
    StepFrames(30);
    EXPECT_NEAR(Scale(), 0.9f, 1e-4f);
    EXPECT_EQ(downs, 1);
    // The pointer is never released here. Disabling has to clear the press by itself, or the
    // button would stay small.
    button->SetEnabled(false);
    button->SetEnabled(true);
    EXPECT_FALSE(button->isPressed);
    StepFrame();
    EXPECT_NEAR(Scale(), 0.95f, 1e-4f) << "half way back in one frame at zoom speed 0.5";
    // The gap to full size halves each frame, so 30 frames shrink the remaining 0.05 far below the
    // tolerance.
    StepFrames(30);
    EXPECT_NEAR(Scale(), 1.f, 1e-4f);
}

TEST_F(ButtonScaleTest, NonInteractableButtonDoesNotPressOrClickButStillSoundsAndReports) {
    engine::Prefab::Register("Tests/Widgets/AudioItem", [](GameObject& root) {
        root.AddComponent<AudioSource>();
        root.AddComponent<HjExtension::Audio::AudioItem>();
    });
    // The manager needs an item template and a click clip before the click, as each sound is
    // played by an item made under it.
    auto& audio = GameObject::Create("Audio").AddComponent<HjExtension::Audio::AudioManager>();
    audio.audioItemTemplate = engine::Prefab::Find("Tests/Widgets/AudioItem");
    audio.buttonClickAudio = AudioClip::Create("click", 0.2f);
    button->interactable = false;
    UIEvents::Click({150.f, 150.f});
    StepFrames(5);
    EXPECT_EQ(downs, 0);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(Scale(), 1.f, 1e-6f);
    EXPECT_EQ(clicked, (std::vector<std::string>{"Play"}));
    EXPECT_EQ(audio.transform().childCount(), 1) << "the click sound played";
    button->muteClickSound = true;
    button->interactable = true;
    UIEvents::Click({150.f, 150.f});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(clicked.size(), 2u);
    // The first item may still be playing under the manager or be back in the pool. Either way the
    // total stays 1, which shows that the muted click made no second item.
    EXPECT_EQ(audio.UnuseAudioItems.size() + static_cast<size_t>(audio.transform().childCount()), 1u);
}

TEST_F(Widgets, ToggleButtonFlipsOnClickAndSetUpRaisesNothing) {
    GameObject& go = uitest::MakeRect(canvas.gameObject(), "Sound", {0.f, 0.f}, {100.f, 100.f});
    go.AddComponent<Button>();
    auto& toggle = go.AddComponent<ToggleButton>();
    GameObject& label = GameObject::Create("Label");
    auto& title = label.AddComponent<Text>();
    ToggleConfigs look;
    look.MainImage = go.GetComponent<Image>();
    look.SetNativeSize = true;
    look.ActiveSprite = Sprite("on", {80.f, 40.f});
    look.DisableSprite = Sprite("off", {60.f, 30.f});
    look.TitleText = &title;
    look.ActiveTitle = "ON";
    look.DisableTitle = "OFF";
    toggle.configs = {look};
    std::vector<std::string> events;
    auto a = toggle.OnToggle.Subscribe([&](bool v) { events.push_back(v ? "on" : "off"); });
    auto b = ToggleButton::OnToggleCallback.Subscribe(
        [&](std::string n, bool v) { events.push_back(n + (v ? "+" : "-")); });
    // Called before the first frame, so the look is applied without the button being hooked up.
    toggle.SetUp(true);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(title.text, "ON");
    EXPECT_EQ(RectTransform::Of(go).sizeDelta(), Vector2(80.f, 40.f));
    StepFrame();  // the button is taken on the first frame
    // SetUp fitted the object to the 80 by 40 sprite, so the click aims lower than the middle of
    // the former 100 by 100.
    UIEvents::Click({50.f, 20.f});
    EXPECT_FALSE(toggle.isActive);
    // The toggle's own event comes before the one shared by the class, which adds the object's
    // name.
    EXPECT_EQ(events, (std::vector<std::string>{"off", "Sound-"}));
    EXPECT_EQ(title.text, "OFF");
    EXPECT_EQ(go.GetComponent<Image>()->sprite.name(), "off");
}

// Sets up a bar, the coin image its icons fly to and an icon template. The coin is 64 wide but its
// sprite only 32, so a test can tell which size an icon took.
class GetPointBarTest : public Widgets {
protected:
    GetPointBarTest() {
        engine::Prefab::Register("Tests/Widgets/JumpIcon", [](GameObject& root) {
            auto& image = root.AddComponent<Image>();
            root.AddComponent<foundation::JumpIcon>().iconImage = &image;
        });
        GameObject& barObject =
            uitest::MakeRect(canvas.gameObject(), "CoinBar", {0.f, 0.f}, {10.f, 10.f}, false);
        GameObject& coin = uitest::MakeRect(canvas.gameObject(), "Coin", {900.f, 1800.f}, {64.f, 64.f});
        bar = &barObject.AddComponent<HjExtension::UI::GetPointBar>();
        bar->target = coin.GetComponent<Image>();
        bar->target->sprite = Sprite("coin", {32.f, 32.f});
        bar->iconTemplate = engine::Prefab::Find("Tests/Widgets/JumpIcon");
    }
    HjExtension::UI::GetPointBar* bar = nullptr;
};

TEST_F(GetPointBarTest, EachIconFliesLongerThanTheOneBeforeAndFinishRunsAfterTheLast) {
    Time::SetTimeScale(0.f);
    std::vector<double> arrivals;
    int finished = 0;
    bar->Get(
        3, {500.f, 500.f, 0.f}, [&] { arrivals.push_back(Time::unscaledTimeAsDouble()); },
        [&] { ++finished; });
    EXPECT_EQ(bar->transform().childCount(), 3);
    // Kept for the check after the flight. It stays valid because a landed icon is deactivated and
    // pooled, not destroyed.
    auto* icon = bar->transform().GetChild(0).gameObject().GetComponent<foundation::JumpIcon>();
    EXPECT_EQ(RectTransform::Of(icon->gameObject()).sizeDelta(), Vector2(64.f, 64.f))
        << "the target's size wins";
    EXPECT_EQ(icon->iconImage->sprite.name(), "coin");
    StepSeconds(2.0);
    ASSERT_EQ(arrivals.size(), 3u);
    // The first flight takes about 1 second and each later icon 0.15 more, so the third lands at
    // 1.3.
    EXPECT_NEAR(arrivals[0], 1.0, 0.05);
    EXPECT_NEAR(arrivals[1], 1.15, 0.05);
    EXPECT_NEAR(arrivals[2], 1.3, 0.05);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(bar->target->transform().localScale(), Vector3::one) << "the pulse is over";
    EXPECT_FALSE(icon->gameObject().activeSelf()) << "icons go back to the pool";
}

TEST_F(GetPointBarTest, NoIconsFinishesNextFrameAndADeactivatedBarDropsItsFinish) {
    int finished = 0;
    bar->Get(0, Vector3::zero, {}, [&] { ++finished; });
    // Unlike a countdown of zero, a request for no icons does not finish inside the call but on
    // the next frame.
    EXPECT_EQ(finished, 0);
    StepFrame();
    EXPECT_EQ(finished, 1);
    int arrived = 0;
    bar->Get(
        2, Vector3::zero, [&] { ++arrived; }, [&] { ++finished; });
    StepFrame();
    // The two icons carry on by themselves, but the wait for the last one belongs to the bar and
    // ends with it.
    bar->gameObject().SetActive(false);
    StepSeconds(2.0);
    EXPECT_EQ(arrived, 2) << "icons already flying land";
    EXPECT_EQ(finished, 1);
}

TEST_F(Widgets, MarkerRidesTheFillEdgeOfItsBar) {
    GameObject& barObject = uitest::MakeRect(canvas.gameObject(), "Bar", {0.f, 0.f}, {200.f, 20.f});
    GameObject& marker = uitest::MakeRect(barObject, "Marker", {0.f, 0.f}, {10.f, 10.f}, false);
    // With both anchors at the centre the position is measured from the middle of the bar, so a
    // half-full bar would give 0.
    RectTransform::Of(marker).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    auto& follow = marker.AddComponent<foundation::ImageFillFollow>();
    follow.followImage = barObject.GetComponent<Image>();
    follow.followImage->SetFillAmount(0.25f);
    StepFrame();
    // The edge lies at 200 * (0.25 - 0.5) = -50 from the middle. A full bar gives 200 * (1 - 0.5)
    // = 100.
    EXPECT_EQ(RectTransform::Of(marker).anchoredPosition(), Vector2(-50.f, 0.f));
    follow.followImage->SetFillAmount(1.f);
    StepFrame();
    EXPECT_EQ(RectTransform::Of(marker).anchoredPosition(), Vector2(100.f, 0.f));
}

}  // namespace
