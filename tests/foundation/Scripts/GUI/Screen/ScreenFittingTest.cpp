/*
 * Checks helpers that fit the UI to the device: canvas matching by screen shape, a panel that
 * follows the safe area, a frame rate read-out and several rectangle, image and camera helpers.
 * Screen size and safe area are set on the shared device settings before the component under test
 * is activated, since matching and the first fit happen at that moment. Later changes are picked
 * up on a frame step.
 */
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestSupport.h"
#include "foundation/Scripts/Extensions/CanvasUIExtension.h"
#include "foundation/Scripts/GUI/Screen/AutoMatchCanvas.h"
#include "foundation/Scripts/GUI/Screen/FpsLogger.h"
#include "foundation/Scripts/GUI/Screen/UpdateCanvasSafeSize.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class ScreenFitting : public testsupport::EngineTest {
protected:
    void Screen(int w, int h, Rect safe) {
        Device::Edit().screenWidth = w;
        Device::Edit().screenHeight = h;
        Device::Edit().safeArea = safe;
    }
};

struct MatchCase {
    int width, height;
    float match;
};
class CanvasMatch : public ScreenFitting, public testing::WithParamInterface<MatchCase> {};
// Width divided by height decides. 720x1280 gives 0.5625 and matches width (0), while 1080x1800
// gives 0.6 and matches height (1), so the switch lies between these two.
TEST_P(CanvasMatch, MatchesHeightOnlyOnScreensWiderThanTheDesign) {
    Screen(GetParam().width, GetParam().height, Rect(0, 0, GetParam().width, GetParam().height));
    GameObject& go = GameObject::Create("Canvas");
    go.SetActive(false);
    auto& scaler = go.AddComponent<CanvasScaler>();
    // Starts at neither 0 nor 1, so a component that did nothing would fail every case.
    scaler.matchWidthOrHeight = 0.5f;
    go.AddComponent<Extension::GUI::AutoMatchCanvas>();
    go.SetActive(true);
    EXPECT_FLOAT_EQ(scaler.matchWidthOrHeight, GetParam().match);
}
INSTANTIATE_TEST_SUITE_P(Cases, CanvasMatch,
                         testing::Values(MatchCase{1080, 2340, 0.f}, MatchCase{2048, 1536, 1.f},
                                         MatchCase{720, 1280, 0.f}, MatchCase{1080, 1800, 1.f}));

// Anchors are the safe area's edges divided by the screen size: 80 / 2340 = 0.0342 at the bottom
// and (80 + 2180) / 2340 = 0.9658 at the top. They are set as soon as the component is added, with
// no frame step.
TEST_F(ScreenFitting, SafePanelCoversTheSafeAreaAndFollowsItsChanges) {
    Screen(1080, 2340, Rect(0, 80, 1080, 2180));
    Canvas& canvas = uitest::MakeCanvas();
    GameObject& panel = uitest::MakeRect(canvas.gameObject(), "Safe", {0, 0}, {0, 0}, false);
    auto& safe = panel.AddComponent<Extension::GUI::UpdateCanvasSafeSize>();
    auto& rect = RectTransform::Of(panel);
    EXPECT_NEAR(rect.anchorMin().y, 0.0342f, 1e-4f);
    EXPECT_NEAR(rect.anchorMax().y, 0.9658f, 1e-4f);
    EXPECT_FLOAT_EQ(rect.anchorMax().x, 1.f);
    // Overwriting the anchors by hand shows whether the component rewrites them each frame or only
    // when the safe area changes.
    rect.SetAnchors({0.f, 0.f}, {0.5f, 0.5f});  // unchanged safe area: left alone
    StepFrame();
    EXPECT_FLOAT_EQ(rect.anchorMax().x, 0.5f);
    Screen(2340, 1080, Rect(80, 0, 2180, 1080));  // turned to landscape
    StepFrame();
    EXPECT_NEAR(rect.anchorMin().x, 80.f / 2340.f, 1e-5f);
    EXPECT_NEAR(rect.anchorMax().x, 2260.f / 2340.f, 1e-5f);
    EXPECT_EQ(safe.LastSafeArea, Rect(80, 0, 2180, 1080));
}

// The read-out is refreshed about once per second of game time, so at time scale 0 the last text
// stays.
TEST_F(ScreenFitting, FpsReadOutCountsFramesPerSecondOfGameTimeAndHoldsWhilePaused) {
    GameObject& go = GameObject::Create("Fps");
    auto& text = go.AddComponent<Text>();
    text.text = "old";
    auto& fps = go.AddComponent<Extension::GUI::FpsLogger>();
    fps.fpsText = &text;
    StepFrame();
    EXPECT_EQ(text.text, "") << "hidden read-out is empty";
    fps.showFps = true;
    StepFrame();
    EXPECT_EQ(text.text, "FPS: 1");
    // Slightly more than a second, so that a full counting period ends within the step.
    StepSeconds(1.01, 1.f / 30.f);
    EXPECT_EQ(text.text, "FPS: 30");
    EXPECT_EQ(text.color, fps.badFpsColor);
    StepSeconds(1.0);
    const std::string atSixty = text.text;
    // A period may begin or end between two frames, so one frame either way is accepted.
    EXPECT_TRUE(atSixty == "FPS: 59" || atSixty == "FPS: 60" || atSixty == "FPS: 61") << atSixty;
    EXPECT_EQ(text.color, fps.goodFpsColor);
    Time::SetTimeScale(0.f);
    StepSeconds(2.0);
    EXPECT_EQ(text.text, atSixty);
    // Fewer than 100 frames had passed before the pause, so a higher count shows that frames are
    // still counted while the text holds.
    EXPECT_GT(fps.fpsCount, 100);
}

// Moving the pivot from the middle to the lower left corner of a 100 by 50 box shifts it by half
// the size, so the position must change by (-50, -25) for the corners to stay put.
TEST_F(ScreenFitting, SetPivotKeepsTheRectangleWhereItWas) {
    Canvas& canvas = uitest::MakeCanvas();
    GameObject& go = uitest::MakeRect(canvas.gameObject(), "Box", {200.f, 300.f}, {100.f, 50.f}, false);
    auto& rect = RectTransform::Of(go);
    rect.SetPivot({0.5f, 0.5f});
    const auto before = rect.GetWorldCorners();
    const Vector3 local = go.transform().localPosition();
    HjExtension::CanvasUIExtension::SetPivot(&rect, {0.f, 0.f});
    EXPECT_EQ(go.transform().localPosition(), local + Vector3(-50.f, -25.f, 0.f));
    const auto after = rect.GetWorldCorners();
    for (int i = 0; i < 4; ++i) EXPECT_LT(Vector3::Distance(before[i], after[i]), 1e-3f) << i;
    // A null rectangle must be accepted; the test passes if the call simply returns.
    HjExtension::CanvasUIExtension::SetPivot(nullptr, {1.f, 1.f});
}

TEST_F(ScreenFitting, AlphaSpriteAndWorldPointHelpers) {
    Canvas& canvas = uitest::MakeCanvas();
    GameObject& go = uitest::MakeRect(canvas.gameObject(), "Icon", {0.f, 0.f}, {10.f, 10.f});
    auto& image = *go.GetComponent<Image>();
    image.color = Color(0.2f, 0.4f, 0.6f, 1.f);
    HjExtension::CanvasUIExtension::SetAlpha(image, 0.25f);
    EXPECT_EQ(image.color, Color(0.2f, 0.4f, 0.6f, 0.25f));
    HjExtension::CanvasUIExtension::SetSprite(image, Sprite("coin", {64.f, 32.f}));
    // The 10 by 10 image takes on the size of its new sprite.
    EXPECT_EQ(RectTransform::Of(go).sizeDelta(), Vector2(64.f, 32.f));

    GameObject& camObject = GameObject::Create("Cam");
    auto& cam = camObject.AddComponent<Camera>();
    // The camera is moved back so that the origin lies in front of it, in the middle of its view.
    // That point must map to about (0, 0), so canvas positions are measured from the centre.
    camObject.transform().SetPosition({0.f, 0.f, -10.f});
    const Vector2 centre = HjExtension::CanvasUIExtension::ConvertToCanvasAnchorPos(
        {0.f, 0.f, 0.f}, cam, RectTransform::Of(canvas.gameObject()));
    EXPECT_LT(centre.magnitude(), 1e-3f) << "the point in the middle of the view";
}

}  // namespace
