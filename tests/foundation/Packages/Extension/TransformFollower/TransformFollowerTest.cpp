/*
 * Checks that UI elements stay on the screen position of points in the 3D world. A BasicFP on a
 * world object asks the scene's TransformFollowerManager for a follower, which is spawned from a
 * prefab under a canvas rectangle and placed again as frames run. Tests move the target or the
 * camera, step a frame and compare the follower's anchored position with the camera's own
 * projection. Others cover the follower's lifetime, its scaling, and what happens when the camera
 * or the manager is absent.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundation/Packages/Extension/TransformFollower/BasicFP.h"
#include "foundation/Packages/Extension/TransformFollower/TransformFollowerManager.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace HjExtension::GUI;

namespace {

void ExpectNear(Vector2 a, Vector2 b, float eps = 1e-2f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

// A camera at the origin looking along +z, an overlay canvas with a full-screen follower parent and the
// scene's follower manager.
class TransformFollowerTest : public testsupport::EngineTest {
protected:
    GameObject& cameraObject = GameObject::Create("Main Camera");
    Camera* camera = nullptr;
    // Members are initialised in declaration order, so canvasObject has to stay above canvas, and
    // parentObject above parentRect.
    GameObject& canvasObject = GameObject::Create("WorldCanvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    GameObject& parentObject = GameObject::Create("Followers");
    RectTransform& parentRect = RectTransform::Of(parentObject);
    TransformFollowerManager* manager = nullptr;
    GameObject& world = GameObject::Create("WorldButton");

    TransformFollowerTest() {
        cameraObject.SetTag("MainCamera");
        camera = &cameraObject.AddComponent<Camera>();
        parentObject.transform().SetParent(canvasObject.transform(), false);
        // Stretched anchors with a zero size delta make the parent cover the whole canvas, which
        // is what lets Expected count from the screen's centre.
        parentRect.SetAnchors({0, 0}, {1, 1});
        parentRect.SetSizeDelta({0, 0});
        Prefab::Register("Tests/Follower", [](GameObject& root) {
            RectTransform::Of(root).SetSizeDelta({80, 40});
            root.AddComponent<Image>();
            root.AddComponent<TransformFollowerUI>();
        });
        world.transform().SetPosition({0, 0, 10});
    }
    // Called by the tests and not by the constructor, so that one of them can run without a
    // manager. The links are set before a follower is asked for, since placing it needs the parent
    // and the canvas.
    void MakeManager() {
        GameObject& go = GameObject::Create("TransformFollowerManager");
        manager = &go.AddComponent<TransformFollowerManager>();
        manager->worldFollowerParent = &parentRect;
        manager->mainCavas = &canvas;
    }
    BasicFP& MakePoint() {
        auto& point = world.AddComponent<BasicFP>();
        point.followerTemplate = Prefab::Find("Tests/Follower");
        return point;
    }
    // Where the world point shows, in the follower parent's space (centred on the screen).
    Vector2 Expected(Vector3 worldPoint) const {
        // Half of the 1080x1920 screen is taken off to move the origin to its centre. The camera
        // is read at the time of the call, so a test that moves or replaces it gets the new
        // projection.
        const Vector3 s = camera->WorldToScreenPoint(worldPoint);
        return {s.x - 540.f, s.y - 960.f};
    }
};

TEST_F(TransformFollowerTest, FollowerStandsOverItsTargetFromTheFrameItIsSpawned) {
    MakeManager();
    BasicFP& point = MakePoint();
    TransformFollowerUI* follower = point.Follower();
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(follower->transform().parent(), &parentObject.transform());
    // No frame has been stepped yet, so spawning itself has to place the follower; otherwise it
    // would show for a frame in the wrong place.
    ExpectNear(follower->rect->anchoredPosition(), Expected({0, 0, 10}));
    EXPECT_EQ(point.Follower(), follower);  // kept, not respawned

    world.transform().SetPosition({2, 1, 10});
    StepFrame();
    ExpectNear(follower->rect->anchoredPosition(), Expected({2, 1, 10}));
    ExpectNear(follower->targetAnchorPos, Expected({2, 1, 10}));
}

TEST_F(TransformFollowerTest, FixedFollowerIgnoresItsTargetButTracksTheCamera) {
    MakeManager();
    BasicFP& point = MakePoint();
    TransformFollowerUI* follower = point.Follower();
    // The follower now holds on to the world point it had when spawned, (0, 0, 10), and moving the
    // target to x = 3 has no effect.
    follower->notFollowByTransform = true;
    world.transform().SetPosition({3, 0, 10});
    StepFrame();
    ExpectNear(follower->rect->anchoredPosition(), Expected({0, 0, 10}));
    // The fixed point is in the world, not on the screen: with the camera one unit to the left, it
    // shows to the right of centre.
    cameraObject.transform().SetPosition({-1, 0, 0});
    StepFrame();
    ExpectNear(follower->rect->anchoredPosition(), Expected({0, 0, 10}));
    EXPECT_GT(follower->rect->anchoredPosition().x, 1.f);
}

TEST_F(TransformFollowerTest, FollowerOfADestroyedTargetWaitsAtTheFixedPoint) {
    MakeManager();
    GameObject& other = GameObject::Create("Other");
    // Spawned straight from the manager, with no BasicFP to destroy it along with its target, so
    // the follower outlives the object it follows.
    TransformFollowerUI* follower = manager->SpawnControlPositionUI<TransformFollowerUI>(
        Prefab::Find("Tests/Follower"), other.transform());
    Destroy(other);
    StepFrames(2);
    ExpectNear(follower->rect->anchoredPosition(), {100, 100});
}

TEST_F(TransformFollowerTest, CameraCanvasConvertsThroughTheManagersCamera) {
    MakeManager();
    canvas.renderMode = RenderMode::ScreenSpaceCamera;
    canvas.worldCamera = camera;
    world.transform().SetPosition({1, 2, 10});
    TransformFollowerUI* follower = MakePoint().Follower();
    StepFrame();
    // In this mode the canvas lies in the world in front of the camera, so both points are turned
    // into screen pixels before they are compared.
    const Vector2 shown = RectTransformUtility::WorldToScreenPoint(camera, follower->transform().position());
    const Vector3 target = camera->WorldToScreenPoint({1, 2, 10});
    ExpectNear(shown, {target.x, target.y}, 0.05f);
}

TEST_F(TransformFollowerTest, ScaleDownStopsScaleUpAndReturnsFromTheReachedSize) {
    MakeManager();
    TransformFollowerUI* follower = MakePoint().Follower();
    follower->ScaleUp();
    // Six frames of 0.0125 s make 0.075 s, which stops the growth partway, between 1 and 1.3.
    StepFrames(6, 0.0125f);
    const float reached = follower->transform().localScale().x;
    EXPECT_GT(reached, 1.f);
    EXPECT_LT(reached, 1.3f);
    follower->ScaleDown();
    StepFrames(1, 0.0125f);
    // One frame later the size is below the one reached. It would be larger if the growth were
    // still running, or if shrinking began from the full size.
    EXPECT_LT(follower->transform().localScale().x, reached);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(follower->transform().localScale().x, 1.f);
}

TEST_F(TransformFollowerTest, PointShowsHidesAndDestroysItsFollower) {
    MakeManager();
    BasicFP& point = MakePoint();
    TransformFollowerUI* follower = point.Follower();
    world.SetActive(false);
    EXPECT_FALSE(follower->gameObject().activeSelf());
    world.SetActive(true);
    EXPECT_TRUE(follower->gameObject().activeSelf());
    EXPECT_EQ(point.Follower(), follower);

    // The old follower goes back to the pool, which may hand the same element out again.
    point.RespawnFollower();
    // A single child shows that respawning left no second follower under the parent.
    EXPECT_EQ(parentObject.transform().childCount(), 1);
    // A Ref turns false once its object is destroyed, so it can be tested after the point has
    // taken its follower with it; a raw pointer would dangle.
    Ref<TransformFollowerUI> current = point.Follower();
    EXPECT_FALSE(current->IsInPool());
    Destroy(world);
    StepFrames(2);
    EXPECT_FALSE(current);
}

TEST_F(TransformFollowerTest, WithoutCameraPlacementWaitsAndIsLoggedOnce) {
    MakeManager();
    Destroy(cameraObject);
    // Lets the camera's destruction take effect before the log is captured and the follower
    // spawned.
    StepFrame();
    testsupport::LogCapture log;
    TransformFollowerUI* follower = MakePoint().Follower();
    ASSERT_NE(follower, nullptr);
    const Vector2 before = follower->rect->anchoredPosition();
    // Placement is tried again on later frames, but the missing camera is reported once, not once
    // per frame.
    StepFrames(5);
    EXPECT_EQ(follower->rect->anchoredPosition(), before);
    EXPECT_EQ(log.Count("no main camera"), 1);

    GameObject& late = GameObject::Create("Late Camera");
    late.SetTag("MainCamera");
    // The old pointer refers to a destroyed camera and Expected reads this member, so it has to be
    // replaced. The follower finds the new camera without being respawned.
    camera = &late.AddComponent<Camera>();
    world.transform().SetPosition({1, 1, 10});
    StepFrame();
    ExpectNear(follower->rect->anchoredPosition(), Expected({1, 1, 10}));
}

TEST_F(TransformFollowerTest, WithoutManagerThePointHasNoFollower) {
    testsupport::LogCapture log;
    BasicFP& point = MakePoint();
    EXPECT_EQ(point.Follower(), nullptr);
    // A second request fails in the same way but adds no second error to the log.
    EXPECT_EQ(point.Follower(), nullptr);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(TransformFollowerAngle, RightZAngleIsTheDirectionsAngle) {
    EXPECT_FLOAT_EQ(TransformFollowerUI::GetRightZAngle({0, 1, 0}), 90.f);
    // The result is signed and takes the quadrant into account: (-1, -1) gives -135, where a plain
    // arctangent of y / x would give 45.
    EXPECT_NEAR(TransformFollowerUI::GetRightZAngle({-1, -1, 0}), -135.f, 1e-3f);
}

}  // namespace
