#include "foundation/Scripts/Extensions/CastExtension.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "foundation/Scripts/Extensions/GizmosExtension.h"
#include "support/EngineTest.h"

using foundation::CastExtension;
using namespace engine;

namespace {

class CastExtensionTest : public testsupport::EngineTest {
protected:
    CastExtensionTest() : caster(GameObject::Create("caster").transform()) {
        Wall("Wall", {5.f, 0.f, 0.f}, false);
        Wall("Zone", {3.f, 0.f, 0.f}, true);
        caster.SetRotation(Quaternion::Euler(0.f, 90.f, 0.f));  // forward is +x
    }
    static void Wall(const char* name, Vector3 at, bool trigger) {
        auto& go = GameObject::Create(name);
        go.transform().SetPosition(at);
        auto& box = go.AddComponent<BoxCollider>();
        box.SetSize({1.f, 4.f, 4.f});
        box.isTrigger = trigger;
    }
    Transform& caster;
};

TEST_F(CastExtensionTest, StartPointUsesTheTransformsAxes) {
    const Vector3 start = CastExtension::GetStartPoint(caster, {1.f, 2.f, 3.f});
    EXPECT_NEAR(start.x, 3.f, 1e-4f);   // forward (+x) * 3
    EXPECT_NEAR(start.y, 2.f, 1e-4f);   // up * 2
    EXPECT_NEAR(start.z, -1.f, 1e-4f);  // right (-z) * 1
}

TEST_F(CastExtensionTest, CastsLocalDirectionsAndShareOneResult) {
    auto& first = CastExtension::RayCast(caster, Vector3::forward, Vector3::zero, 10.f, Physics::AllLayers);
    ASSERT_TRUE(first.IsHit);
    EXPECT_EQ(first.Hit.collider->name(), "Wall");  // the trigger in front is ignored
    EXPECT_NEAR(first.Hit.distance, 4.5f, 1e-3f);
    auto& second = CastExtension::RayCast(caster, Vector3::back, Vector3::zero, 10.f, Physics::AllLayers);
    EXPECT_EQ(&first, &second);
    EXPECT_FALSE(second.IsHit);
    EXPECT_FALSE(
        CastExtension::RayCast(caster, Vector3::forward, Vector3::zero, 10.f).IsHit);  // layer 0: nothing
}

TEST_F(CastExtensionTest, SphereCastSeesTriggersOnlyWhenAsked) {
    auto& ignoring =
        CastExtension::SphereCast(caster, Vector3::forward, Vector3::zero, 0.5f, 10.f, Physics::AllLayers);
    ASSERT_TRUE(ignoring.IsHit);
    EXPECT_EQ(ignoring.Hit.collider->name(), "Wall");
    auto& colliding = CastExtension::SphereCast(caster, Vector3::forward, Vector3::zero, 0.5f, 10.f,
                                                Physics::AllLayers, false);
    ASSERT_TRUE(colliding.IsHit);
    EXPECT_EQ(colliding.Hit.collider->name(), "Zone");
    EXPECT_NEAR(colliding.Hit.distance, 2.f, 1e-2f);
}

TEST_F(CastExtensionTest, DrawingRecordsOnlyWhileRecording) {
    using foundation::GizmosExtension;
    GizmosExtension::Recorded().clear();
    CastExtension::DrawRay(caster, Vector3::forward, Vector3::zero, 2.f, Color::white);
    EXPECT_TRUE(GizmosExtension::Recorded().empty());
    GizmosExtension::recording() = true;
    CastExtension::DrawRay(caster, Vector3::forward, Vector3::zero, 2.f, Color::white);
    CastExtension::DrawSphere(caster, 0.5f, Vector3::forward, Vector3::zero, 2.f, Color::white);
    GizmosExtension::DrawArrow({0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, Color::white);
    GizmosExtension::recording() = false;
    const auto& shapes = GizmosExtension::Recorded();
    ASSERT_EQ(shapes.size(), 1u + 6u + 3u);  // a line; 2 spheres and 4 lines; 3 arrow lines
    EXPECT_NEAR(shapes[0].to.x, 2.f, 1e-4f);
    const auto& head = shapes[8];
    EXPECT_NEAR(Vector3::Distance(head.from, head.to), 0.25f, 1e-4f);
    EXPECT_LT(head.to.z, 1.f);  // the head lines point back along the arrow
    GizmosExtension::Recorded().clear();
}

}  // namespace
