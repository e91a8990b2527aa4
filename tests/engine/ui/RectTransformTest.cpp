/*
 * Checks how a rectangle's size and place follow from its anchors, pivot, size delta and anchored
 * position, and how canvas space maps to screen pixels. The first tests use a bare parent and
 * child with no canvas, so expected values can be worked out from the parent's 200x100 size. The
 * later ones build a canvas and compare its scale, or points converted through
 * RectTransformUtility, with the 1080x1920 screen.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/camera/Camera.h"
#include "engine/platform/Device.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class RectTransformTest : public testsupport::EngineTest {
protected:
    GameObject& parent = GameObject::Create("parent");
    // Members are initialised in declaration order, so parent has to stay above parentRect, and
    // child above childRect.
    RectTransform& parentRect = RectTransform::Of(parent);
    GameObject& child = GameObject::Create("child");
    RectTransform& childRect = RectTransform::Of(child);

    RectTransformTest() {
        parentRect.SetSizeDelta({200, 100});
        child.transform().SetParent(parent.transform(), false);
    }
};

void ExpectNear(Vector2 a, Vector2 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

TEST_F(RectTransformTest, StretchedAnchorsAddTheParentSize) {
    childRect.SetAnchors({0, 0}, {1, 1});
    childRect.SetSizeDelta({-20, -10});
    // With anchors at opposite corners the size is the parent's size plus the delta: 200 - 20 =
    // 180 and 100 - 10 = 90. Both sides share the loss equally, hence offsets of 10 and 5.
    EXPECT_EQ(childRect.rect().size(), Vector2(180, 90));
    ExpectNear(childRect.offsetMin(), {10, 5});
    ExpectNear(childRect.offsetMax(), {-10, -5});
    // Setting one offset moves only that corner: the lower-left goes to the parent's corner while
    // the upper-right stays put, leaving 200 - 10 = 190 by 100 - 5 = 95.
    childRect.SetOffsetMin({0, 0});
    EXPECT_EQ(childRect.rect().size(), Vector2(190, 95));
    ExpectNear(childRect.offsetMax(), {-10, -5});
}

TEST_F(RectTransformTest, AnchoredPositionIsThePivotOffsetFromTheAnchor) {
    childRect.SetAnchors({1, 1}, {1, 1});
    childRect.SetPivot({1, 1});
    childRect.SetSizeDelta({20, 20});
    childRect.SetAnchoredPosition({0, 0});
    // Top-right corners meet.
    const auto corners = childRect.GetWorldCorners();
    EXPECT_EQ(corners[2], parentRect.GetWorldCorners()[2]);
    // Moving the transform moves the anchored position with it.
    child.transform().Translate({-5, -5, 0});
    ExpectNear(childRect.anchoredPosition(), {-5, -5});
}

TEST_F(RectTransformTest, ResizingTheParentKeepsChildrenAnchored) {
    childRect.SetAnchors({0, 0}, {1, 0});
    childRect.SetPivot({0.5f, 0});
    childRect.SetSizeDelta({0, 10});
    childRect.SetAnchoredPosition({0, 4});
    // The anchors span the parent's width, so with a zero width delta the child grows to 400. The
    // parent's bottom edge drops to -300 / 2 = -150, and the child stays 4 above it.
    parentRect.SetSizeDelta({400, 300});
    ExpectNear(childRect.anchoredPosition(), {0, 4});
    EXPECT_EQ(childRect.rect().width, 400.f);
    // Still along the bottom edge of the larger parent.
    EXPECT_NEAR(childRect.GetWorldCorners()[0].y, -150.f + 4.f, 1e-3f);
}

TEST_F(RectTransformTest, OverlayCanvasSpaceIsScreenPixels) {
    Canvas& canvas = uitest::MakeCanvas();
    GameObject& box = uitest::MakeRect(canvas.gameObject(), "box", {100, 200}, {50, 50});
    const auto corners = RectTransform::Of(box).GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 100.f, 1e-3f);
    EXPECT_NEAR(corners[0].y, 200.f, 1e-3f);
    Vector2 local;
    // The local point is measured from the pivot, which MakeRect puts at the bottom-left: 110 -
    // 100 = 10 and 230 - 200 = 30. An overlay canvas needs no camera, hence the null.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform::Of(box), {110, 230},
                                                                         nullptr, local));
    ExpectNear(local, {10, 30});
}

TEST_F(RectTransformTest, ScalerDividesTheCanvasSize) {
    struct Case {
        CanvasScaler::ScreenMatchMode mode;
        float match;
        float expected;
    };
    // Screen 1080x1920 against a reference of 540x1920: width ratio 2, height ratio 1.
    const Case cases[] = {{CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.f, 2.f},
                          {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.f, 1.f},
                          {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(2.f)},
                          {CanvasScaler::ScreenMatchMode::Expand, 0.f, 1.f},
                          {CanvasScaler::ScreenMatchMode::Shrink, 0.f, 2.f}};
    // A match of 0 takes the width ratio, 1 the height ratio, and 0.5 blends them as powers: 2^0.5
    // * 1^0.5 = sqrt(2). Expand takes the smaller ratio and Shrink the larger.
    for (const Case& c : cases) {
        GameObject& go = GameObject::Create("scaled");
        auto& scaler = go.AddComponent<CanvasScaler>();
        scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler.referenceResolution = {540, 1920};
        scaler.screenMatchMode = c.mode;
        scaler.matchWidthOrHeight = c.match;
        auto& canvas = go.AddComponent<Canvas>();
        EXPECT_NEAR(canvas.scaleFactor(), c.expected, 1e-4f);
        // The root is measured in canvas units, so at a factor of 2 it is 540 wide and still
        // covers 1080 pixels.
        EXPECT_NEAR(RectTransform::Of(go).rect().width * c.expected, 1080.f, 1e-2f);
    }
}

TEST_F(RectTransformTest, CameraCanvasConvertsThroughItsCamera) {
    GameObject& camGo = GameObject::Create("cam");
    camGo.transform().SetPosition({0, 10, -20});
    auto& cam = camGo.AddComponent<Camera>();
    GameObject& go = GameObject::Create("canvas");
    auto& canvas = go.AddComponent<Canvas>();
    canvas.renderMode = RenderMode::ScreenSpaceCamera;
    canvas.worldCamera = &cam;
    GameObject& box = uitest::MakeRect(go, "box", {300, 400}, {10, 10});
    // Placement is worked out after the mode and camera are set, because the corners read below
    // depend on both.
    canvas.UpdatePlacement();
    // The canvas fills the view: a rectangle's screen point is where its pixels were.
    const Vector2 s =
        RectTransformUtility::WorldToScreenPoint(&cam, RectTransform::Of(box).GetWorldCorners()[0]);
    ExpectNear(s, {300, 400}, 1e-2f);
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform::Of(box), {305, 402},
                                                                         &cam, local));
    ExpectNear(local, {5, 2}, 1e-2f);
}

}  // namespace
