/*
 * Drives the autoplay's pilot and the sight it carries in a stepped engine and checks what comes
 * out at the far end: the value of an input action, the clicks on a button, the objects a look-up
 * returns. The pilot is told to steer or tap first, then a frame is stepped, because the push or
 * tap shows up in the engine after that step. Sight works the other way round: it answers from
 * what it saw since the last NewFrame, so a change in the scene is looked for after a further
 * NewFrame.
 */
#include "app/AutoPlay/Pilot.h"

#include <cmath>

#include <gtest/gtest.h>

#include "app/AutoPlay/Sight.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "support/InputDriver.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class PilotTest : public testsupport::EngineTest {
protected:
    // Steps a frame before reading, so the value is the one the engine made of the last Steer,
    // Halt or Stop. A call therefore also moves time on by a frame.
    Vector2 Stick() {
        StepFrame();
        return engine::Input::FindAction("Move")->ReadValue<Vector2>();
    }
    app::Pilot pilot{testsupport::InputDriver::Service()};
};

struct SteerCase {
    const char* name;
    bool camera;
    float cameraYaw;  // degrees about Y; 0 looks along +Z
    Vector3 to;       // from the origin
    Vector2 stick;
    friend void PrintTo(const SteerCase& c, std::ostream* os) { *os << c.name; }
};

class PilotSteer : public PilotTest, public testing::WithParamInterface<SteerCase> {};

// The stick is the player's view of the world: what lies ahead of the camera is up on the stick.
TEST_P(PilotSteer, PushesTheStickTowardTheTargetAsTheCameraSeesIt) {
    const SteerCase& c = GetParam();
    if (c.camera) {
        // The cases without a camera skip this, and the stick then follows the world's own axes:
        // +X is right and +Z is up.
        engine::GameObject& go = engine::GameObject::Create("Main Camera");
        go.SetTag("MainCamera");
        go.AddComponent<engine::Camera>();
        go.transform().SetEulerAngles({20.f, c.cameraYaw, 0.f});  // looking down a little changes nothing
    }
    pilot.NewFrame();
    pilot.Steer({0.f, 0.f, 0.f}, c.to);
    const Vector2 stick = Stick();
    EXPECT_NEAR(stick.x, c.stick.x, 1e-4f);
    EXPECT_NEAR(stick.y, c.stick.y, 1e-4f);
}

// The height of the target is dropped and the push has length 1 at any distance: (0, 3, 2) gives
// (0, 1). With the camera at 180 degrees its forward is -Z and its right is -X, so a target at (3,
// 0, 3), which is (0.707, 0.707) as a direction, comes out negative on both axes. At 90 degrees
// the right is -Z, so a target at +Z lies to the left, (-1, 0).
INSTANTIATE_TEST_SUITE_P(
    Cases, PilotSteer,
    testing::Values(SteerCase{"NoCameraEast", false, 0.f, {5.f, 0.f, 0.f}, {1.f, 0.f}},
                    SteerCase{"NoCameraNorth", false, 0.f, {0.f, 3.f, 2.f}, {0.f, 1.f}},
                    SteerCase{"FacingEastTargetEast", true, 90.f, {4.f, 0.f, 0.f}, {0.f, 1.f}},
                    SteerCase{"FacingEastTargetNorth", true, 90.f, {0.f, 0.f, 4.f}, {-1.f, 0.f}},
                    SteerCase{"FacingSouthTargetNorthEast",
                              true,
                              180.f,
                              {3.f, 0.f, 3.f},
                              {-std::sqrt(0.5f), -std::sqrt(0.5f)}}),
    [](const testing::TestParamInfo<SteerCase>& p) { return std::string(p.param.name); });

TEST_F(PilotTest, LetsGoOfTheStickAndCountsItsStops) {
    pilot.Steer({0.f, 0.f, 0.f}, {0.f, 0.f, 5.f});
    EXPECT_EQ(Stick().y, 1.f);
    pilot.Halt();
    EXPECT_EQ(Stick().y, 0.f);
    EXPECT_EQ(pilot.Stops(), 0) << "a halt leaves the walk on";
    // Start and target are the same point, so the direction has no length. Dividing by that length
    // would give NaN, which equals nothing and would fail the check below.
    pilot.Steer({0.f, 0.f, 0.f}, {0.f, 0.f, 0.f});
    EXPECT_EQ(Stick().y, 0.f) << "standing on the target pushes nothing";
    pilot.Stop();
    // The second call counts too, although the stick is already at rest.
    pilot.Stop();
    EXPECT_EQ(pilot.Stops(), 2);
}

// A tapped key is down for the frame after the tap and up again the frame after that, as a quick tap is.
TEST_F(PilotTest, ATappedKeyPressesItsActionForOneFrame) {
    const engine::InputAction* jump = engine::Input::FindAction("Jump");
    pilot.NewFrame();
    pilot.TapKey(engine::KeyCode::Space);
    StepFrame();
    EXPECT_TRUE(jump->WasPressedThisFrame());
    pilot.NewFrame();
    StepFrame();
    // A key still held would no longer count as pressed this frame, so the release is read from
    // IsPressed.
    EXPECT_FALSE(jump->IsPressed());
}

// The tap reaches the button through the UI event system like a finger, on the button's middle.
TEST_F(PilotTest, TapsAButtonWhereItShowsAndPacesTheNextTap) {
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    // Placed by hand, since the tap is aimed before a frame has been stepped.
    canvas.AddComponent<engine::Canvas>().UpdatePlacement();
    int clicks = 0;
    const auto makeButton = [&](const char* name, Vector2 at) -> engine::Button& {
        engine::GameObject& go = engine::GameObject::Create(name);
        go.transform().SetParent(canvas.transform(), false);
        auto& rect = engine::RectTransform::Of(go);
        // With anchors and pivot at zero the position is the button's corner. Target covers 200 to
        // 300 across and 200 to 240 up, with its middle at (250, 220), and Beside starts right at
        // its edge, at 300.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta({100, 40});
        rect.SetAnchoredPosition(at);
        go.AddComponent<engine::Image>();
        return go.AddComponent<engine::Button>();
    };
    makeButton("Beside", {300, 200});  // a neighbour the tap must not reach
    engine::Button& target = makeButton("Target", {200, 200});
    target.onClick.AddListener([&clicks] { ++clicks; });
    EXPECT_TRUE(pilot.TapDue(1.0)) << "before the first tap";
    pilot.Tap(target);
    StepFrame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(pilot.Taps(), 1);
    // One short frame has passed since the tap, less than the second asked for.
    EXPECT_FALSE(pilot.TapDue(1.0));
    StepSeconds(1.0);
    EXPECT_TRUE(pilot.TapDue(1.0));
}

struct Marker : engine::Component {};

// Asked once a frame: what a behaviour reads stays as it was until the next frame.
TEST_F(PilotTest, SightAnswersFromWhatItSawThisFrame) {
    engine::GameObject& first = engine::GameObject::Create("First");
    first.AddComponent<Marker>();
    app::Sight& sight = pilot.sight();
    pilot.NewFrame();
    EXPECT_EQ(sight.Find<Marker>(), first.GetComponent<Marker>());
    EXPECT_EQ(sight.FindAll<Marker>().size(), 1u);
    EXPECT_EQ(sight.Named("First"), &first);
    // Asked before Second exists, so that the miss itself has to be remembered below.
    EXPECT_EQ(sight.Named("Second"), nullptr);
    engine::GameObject::Create("Second").AddComponent<Marker>();
    EXPECT_EQ(sight.FindAll<Marker>().size(), 1u) << "the same frame: what it saw";
    EXPECT_EQ(sight.Named("Second"), nullptr);
    const int frame = sight.Frame();

    engine::Destroy(first);
    // The step lets the destruction take effect before NewFrame starts the look-ups afresh. One
    // marker is left, the one on Second.
    StepFrame();
    pilot.NewFrame();
    EXPECT_EQ(sight.Frame(), frame + 1);
    EXPECT_EQ(sight.FindAll<Marker>().size(), 1u);
    EXPECT_EQ(sight.Find<Marker>(), engine::GameObject::Find("Second")->GetComponent<Marker>());
    EXPECT_EQ(sight.Named("First"), nullptr) << "gone, and not read from the last frame";
    EXPECT_NE(sight.Named("Second"), nullptr);
}

struct Screen : engine::Component {};
struct Menu : Screen {};
struct Offer : Screen {};

// A type read off its family's look-up is the one a look-up of its own would find: the first live one.
TEST_F(PilotTest, SightReadsATypeOffItsFamily) {
    // The order of creation matters here. The plain Screen and the inactive Offer come before the
    // live Offer and must both be passed over, while SecondOffer comes after it and must lose to
    // it.
    engine::GameObject::Create("Hud").AddComponent<Screen>();
    engine::GameObject& hidden = engine::GameObject::Create("HiddenOffer");
    hidden.AddComponent<Offer>();
    hidden.SetActive(false);
    engine::GameObject& menu = engine::GameObject::Create("Menu");
    menu.AddComponent<Menu>();
    engine::GameObject& offer = engine::GameObject::Create("Offer");
    offer.AddComponent<Offer>();
    engine::GameObject::Create("SecondOffer").AddComponent<Offer>();
    app::Sight& sight = pilot.sight();
    pilot.NewFrame();
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((sight.FindAmong<Offer, Screen>()), offer.GetComponent<Offer>());
    EXPECT_EQ((sight.FindAmong<Menu, Screen>()), menu.GetComponent<Menu>());
    EXPECT_EQ((sight.FindAmong<Offer, Screen>()), engine::FindObjectOfType<Offer>());
    menu.SetActive(false);
    pilot.NewFrame();
    // Hud still holds a live Screen, but a Screen that is no Menu is no answer.
    EXPECT_EQ((sight.FindAmong<Menu, Screen>()), nullptr);
}

}  // namespace
