/*
 * Checks how a camera maps points between world, viewport and screen space, and which camera
 * counts as the main one. The tests compare mapped points with hand-worked values or feed a result
 * back through the inverse call. Screen points carry the depth ahead of the camera in z, and that
 * depth is what lets a screen point be turned back into one world point.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class CameraTest : public testsupport::EngineTest {
protected:
    Camera& Make(bool ortho) {
        GameObject& go = GameObject::Create("cam");
        go.transform().SetPosition({1, 2, -10});
        go.transform().SetEulerAngles({10, 20, 0});
        auto& cam = go.AddComponent<Camera>();
        cam.orthographic = ortho;
        return cam;
    }
};

// Compares axis by axis, so eps bounds the error of each component and not the length of the
// difference.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(CameraTest, PointAheadLandsMidScreenAtItsDepth) {
    GameObject& go = GameObject::Create("cam");
    auto& cam = go.AddComponent<Camera>();
    const Vector3 s = cam.WorldToScreenPoint({0, 0, 10});
    ExpectNear(s, {540, 960, 10});
    // Half the vertical field of view up is the top edge.
    const float up = 10.f * std::tan(30.f * Mathf::Deg2Rad);
    // The tangent of 30 degrees is about 0.577, so up is about 5.77 at depth 10.
    EXPECT_NEAR(cam.WorldToViewportPoint({0, up, 10}).y, 1.f, 1e-4f);
    EXPECT_GT(cam.WorldToScreenPoint({1, 0, 10}).x, 540.f);  // +x is right
}

TEST_F(CameraTest, ScreenAndWorldRoundTripForBothProjections) {
    const Vector3 points[] = {{0, 0, 0}, {3, -1, 5}, {-4, 6, 20}};
    for (const bool ortho : {false, true}) {
        Camera& cam = Make(ortho);
        for (const Vector3& p : points) {
            const Vector3 screen = cam.WorldToScreenPoint(p);
            ExpectNear(cam.ScreenToWorldPoint(screen), p);
            const Ray ray = cam.ScreenPointToRay(screen);
            // The ray passes through the point.
            const Vector3 along = p - ray.origin;
            // The cross product is zero for parallel vectors, but its rounding error grows with
            // the distance to p, hence the wider tolerance.
            ExpectNear(Vector3::Cross(along, ray.direction), Vector3::zero, 1e-2f);
            EXPECT_GT(Vector3::Dot(along, ray.direction), 0.f);
        }
        // Destroy is deferred, so a frame has to pass before this camera is gone and the next
        // projection gets its own.
        Destroy(cam.gameObject());
        StepFrame();
    }
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheViewHeight) {
    GameObject& go = GameObject::Create("cam");
    auto& cam = go.AddComponent<Camera>();
    cam.orthographic = true;
    cam.orthographicSize = 5.f;
    // Depths 3 and 30 give the same edges, since distance does not scale an orthographic view.
    EXPECT_NEAR(cam.WorldToViewportPoint({0, 5, 3}).y, 1.f, 1e-5f);
    EXPECT_NEAR(cam.WorldToViewportPoint({0, -5, 30}).y, 0.f, 1e-5f);
}

TEST_F(CameraTest, ScreenSizeFollowsTheDeviceUnlessSet) {
    GameObject& go = GameObject::Create("cam");
    auto& cam = go.AddComponent<Camera>();
    Device::Edit().screenWidth = 800;
    Device::Edit().screenHeight = 400;
    // The device was edited after the camera was added, so the aspect must follow the current
    // size: 800 / 400 = 2.
    EXPECT_FLOAT_EQ(cam.aspect(), 2.f);
    cam.SetPixelSize(100, 100);
    EXPECT_EQ(cam.pixelWidth(), 100);
    ExpectNear(cam.ViewportToScreenPoint({0.5f, 0.5f, 1}), {50, 50, 1});
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject& other = GameObject::Create("other");
    other.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject& go = GameObject::Create("main");
    go.SetTag("MainCamera");
    auto& cam = go.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &cam);
    cam.SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
