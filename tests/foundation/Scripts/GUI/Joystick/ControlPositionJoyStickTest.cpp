/*
 * Drives an on-screen joystick with simulated touches, keys and frame steps, and checks the move
 * vector its host publishes through a static event. The fixture builds the host inactive and wires
 * its fields. Each test then calls Start(), so any setting that has to hold from the first frame
 * is changed before that call. Touches come in through UIEvents or a parsed script. Published
 * values are read after a frame step, while ring position, visibility and callback counts can be
 * read straight after the event.
 */
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/InputService.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UiTestSupport.h"
#include "foundation/Scripts/GUI/Joystick/ControlPositionJoyStick.h"
#include "foundation/Scripts/GUI/Joystick/CustomDynamicJoystick.h"
#include "support/EngineTest.h"

using namespace engine;
using foundation::ControlPositionJoyStick;
using foundation::CustomDynamicJoystick;

namespace {

// Counts the host callbacks its joystick raises.
class CountingHost : public ControlPositionJoyStick {
public:
    int downs = 0, drags = 0, ups = 0;
    void OnPointerDownCallback() override { ++downs; }
    void OnDragCallback() override { ++drags; }
    void OnPointerUpCallback() override { ++ups; }
};

// A full-screen host (1080x1920) with a stick whose ring has a radius of 100 pixels.
class JoyStickHost : public testsupport::EngineTest {
protected:
    JoyStickHost() {
        Canvas& canvas = uitest::MakeCanvas();
        hostObject = &uitest::MakeRect(canvas.gameObject(), "TouchArea", {0.f, 0.f}, {1080.f, 1920.f});
        hostObject->SetActive(false);  // fields first, as a template would set them
        host = &hostObject->AddComponent<CountingHost>();
        stick = &MakeStick<Joystick>("Stick");
        tutorialObject = &GameObject::Create("Hint");
        host->mJoyStick = stick;
        host->tutorial = tutorialObject;
        // The event is static while the lambda captures this fixture, so the subscription is kept
        // as a member beside the vector it fills.
        subscription = ControlPositionJoyStick::OnChangeMoveInput.Subscribe(
            [this](Vector2 v) { published.push_back(v); });
    }
    // Builds root, ring and knob under the host. The ring is 200 wide, so its radius is 100 and a
    // finger 50 pixels from the press reads as 0.5.
    template <typename T>
    T& MakeStick(const std::string& name) {
        GameObject& go = uitest::MakeRect(*hostObject, name, {0.f, 0.f}, {200.f, 200.f}, false);
        // With the pivot in the middle, the stick's position is its centre and can be compared
        // directly with the press point.
        RectTransform::Of(go).SetPivot({0.5f, 0.5f});
        T& s = go.AddComponent<T>();
        GameObject& ring = uitest::MakeRect(go, "Ring", {0.f, 0.f}, {200.f, 200.f}, false);
        RectTransform::Of(ring).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        GameObject& knob = uitest::MakeRect(ring, "Knob", {0.f, 0.f}, {40.f, 40.f}, false);
        s.background = &RectTransform::Of(ring);
        s.handle = &RectTransform::Of(knob);
        return s;
    }
    // Activates the host only now, after the test has made its own changes. Values published
    // during the first frame are dropped, so tests that count entries begin with an empty list.
    void Start() {
        hostObject->SetActive(true);
        StepFrame();
        published.clear();
    }
    InputService& input() { return runtime().Service<InputService>(); }
    // The (-9, -9) fallback matches no value expected here, so an empty list can't pass for a
    // published zero.
    Vector2 Last() const { return published.empty() ? Vector2(-9.f, -9.f) : published.back(); }

    GameObject* hostObject = nullptr;
    CountingHost* host = nullptr;
    Joystick* stick = nullptr;
    GameObject* tutorialObject = nullptr;
    std::vector<Vector2> published;
    Subscription subscription;
};

TEST_F(JoyStickHost, InputScriptDragPlacesTheStickUnderTheFingerAndPublishesItsValues) {
    Start();
    // Each script line gives a time, a phase and a pointer id, then a position for down and move.
    // The second line moves 50 pixels right of the press, which is 0.5 of the radius.
    input().Play(
        InputScript::Parse("0 touch down 0 300 400\n0.1 touch move 0 350 400\n0.2 touch move 0 300 600\n"
                           "0.3 touch up 0\n"));
    StepFrame();
    EXPECT_EQ(stick->transform().position(), Vector3(300.f, 400.f, 0.f));
    EXPECT_EQ(Last(), Vector2::zero);
    EXPECT_FALSE(tutorialObject->activeSelf());
    StepSeconds(0.1);
    EXPECT_NEAR(Last().x, 0.5f, 1e-4f);
    StepSeconds(0.1);
    // The finger is now 200 pixels above the press, two radii away, yet the reading stops at 1.
    EXPECT_NEAR(Last().y, 1.f, 1e-4f);
    StepSeconds(0.1);
    EXPECT_EQ(Last(), Vector2::zero);
    EXPECT_EQ(host->downs, 1);
    // Only two moves are scripted, so drag callbacks don't match moves one to one and the check is
    // a lower bound.
    EXPECT_GE(host->drags, 3);
    EXPECT_EQ(host->ups, 1);
}

TEST_F(JoyStickHost, KeysWinOverTheStickAtLengthOneAndNothingStillPublishesZeroEveryFrame) {
    Start();
    StepFrames(3);
    // Three frames without touch or key give three zeros: the host publishes each frame, not just
    // on change.
    EXPECT_EQ(published, (std::vector<Vector2>(3, Vector2::zero)));
    UIEvents::PointerDown(0, {300.f, 400.f});
    UIEvents::PointerMove(0, {330.f, 400.f});
    // A and W together point to (-1, 1), which scaled to length one is (-0.7071, 0.7071). The
    // stick is held 0.3 to the right, so the negative x shows that the keys won.
    input().PressKey(KeyCode::A);
    input().PressKey(KeyCode::W);
    StepFrame();
    EXPECT_NEAR(Last().x, -0.70710677f, 1e-5f);
    EXPECT_NEAR(Last().y, 0.70710677f, 1e-5f);
    input().ReleaseKey(KeyCode::A);
    input().ReleaseKey(KeyCode::W);
    StepFrame();
    // The finger never lifted, so once the keys are up its 30 pixel offset counts again as 30 /
    // 100 = 0.3.
    EXPECT_NEAR(Last().x, 0.3f, 1e-4f) << "the stick gives its own magnitude";
}

TEST_F(JoyStickHost, WithoutAMoveActionTheStickAloneDrives) {
    // Has to come before Start(), so that the host runs without the action from its first frame. D
    // is held below, and an x of 0 shows that it has no effect.
    input().RemoveAction("Move");
    Start();
    input().PressKey(KeyCode::D);
    UIEvents::PointerDown(0, {300.f, 400.f});
    UIEvents::PointerMove(0, {300.f, 380.f});
    StepFrame();
    EXPECT_NEAR(Last().y, -0.2f, 1e-4f);
    EXPECT_FLOAT_EQ(Last().x, 0.f);
}

// Ways to interrupt a drag without a pointer-up event.
enum class Release { FocusLost, Paused, HostDisabled };
struct ReleaseCase {
    const char* label;
    Release how;
};
class JoyStickRelease : public JoyStickHost, public testing::WithParamInterface<ReleaseCase> {};

// No pointer-up is sent, so the interruption itself must zero both the direction and the knob. The
// stick is read directly instead of through Last(), so the check doesn't depend on the host still
// publishing.
TEST_P(JoyStickRelease, LetsGoOfTheStickWhileAFingerIsDown) {
    Start();
    UIEvents::PointerDown(0, {300.f, 400.f});
    UIEvents::PointerMove(0, {400.f, 400.f});
    StepFrame();
    EXPECT_NEAR(Last().x, 1.f, 1e-4f);
    switch (GetParam().how) {
        case Release::FocusLost:
            input().SetApplicationFocus(false);
            break;
        case Release::Paused:
            input().SetApplicationPause(true);
            break;
        case Release::HostDisabled:
            host->SetEnabled(false);
            break;
    }
    StepFrame();
    EXPECT_EQ(stick->Direction(), Vector2::zero) << GetParam().label;
    EXPECT_EQ(stick->handle->anchoredPosition(), Vector2::zero) << GetParam().label;
}
INSTANTIATE_TEST_SUITE_P(Cases, JoyStickRelease,
                         testing::Values(ReleaseCase{"focus lost", Release::FocusLost},
                                         ReleaseCase{"app paused", Release::Paused},
                                         ReleaseCase{"host disabled", Release::HostDisabled}),
                         [](const testing::TestParamInfo<ReleaseCase>& param) {
                             // Test names can't contain spaces, as the labels do, so the index is
                             // used: Case0, Case1, Case2.
                             return "Case" + std::to_string(param.index);
                         });

// No frame is stepped after Start(), so showing and hiding must happen inside the pointer calls
// themselves.
TEST_F(JoyStickHost, HiddenUntilTouchedAndAfterEachReleaseWhenDisabledWhenNotUsed) {
    host->disableWhenNotUse = true;
    Start();
    EXPECT_FALSE(stick->gameObject().activeSelf());
    int starts = 0;
    auto counting = ControlPositionJoyStick::OnStartTouch.Subscribe([&] { ++starts; });
    UIEvents::PointerDown(0, {500.f, 500.f});
    EXPECT_TRUE(stick->gameObject().activeSelf());
    UIEvents::PointerUp(0, {500.f, 500.f});
    EXPECT_FALSE(stick->gameObject().activeSelf());
    EXPECT_EQ(starts, 1);
}

TEST_F(JoyStickHost, SwitchingJoysticksMovesTheCallbacksToTheNewOne) {
    Start();
    auto& other = MakeStick<Joystick>("Other");
    host->SetMainJoyStick(&other);
    PointerEventData e;
    e.position = {0.f, 0.f};
    // Presses the replaced stick directly, bypassing the host. The count stays at 0 only if its
    // callbacks were detached.
    stick->OnPointerDown(e);
    EXPECT_EQ(host->downs, 0);
    UIEvents::PointerDown(0, {700.f, 700.f});
    EXPECT_EQ(host->downs, 1);
    EXPECT_EQ(other.transform().position(), Vector3(700.f, 700.f, 0.f));
}

// The threshold is measured in ring radii, and a setting of -1 reads back as 1 after start-up.
// Because the ring trails the finger, the reading stays at full deflection however far the pull
// goes.
TEST_F(JoyStickHost, DynamicRingStaysUnderThePressUntilPulledPastItsThresholdThenTrails) {
    auto& dynamic = MakeStick<CustomDynamicJoystick>("Dynamic");
    dynamic.moveThreshold = -1.f;
    // Swapped in before Start(), so the host starts up with this stick and needs no
    // SetMainJoyStick call.
    host->mJoyStick = &dynamic;
    Start();
    EXPECT_FLOAT_EQ(dynamic.MoveThreshold(), 1.f);
    EXPECT_FALSE(dynamic.background->gameObject().activeSelf());
    UIEvents::PointerDown(0, {300.f, 400.f});
    EXPECT_TRUE(dynamic.background->gameObject().activeSelf());
    const Vector3 pressed = dynamic.background->transform().position();
    EXPECT_NEAR(pressed.x, 300.f, 1e-3f);
    UIEvents::PointerMove(0, {400.f, 400.f});  // exactly at the threshold
    EXPECT_EQ(dynamic.background->transform().position(), pressed);
    // The pull is 150 pixels, 50 more than the threshold allows, so the ring moves from 300 to
    // 350. The finger is then 100 pixels from its centre, which reads as 1.
    UIEvents::PointerMove(0, {450.f, 400.f});  // 1.5 radii: the ring follows by half a radius
    EXPECT_NEAR(dynamic.background->transform().position().x, 350.f, 1e-3f);
    EXPECT_NEAR(dynamic.Horizontal(), 1.f, 1e-4f);
    UIEvents::PointerUp(0, {450.f, 400.f});
    EXPECT_FALSE(dynamic.background->gameObject().activeSelf());
    EXPECT_EQ(dynamic.Direction(), Vector2::zero);
}

}  // namespace
