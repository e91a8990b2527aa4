#include "variant/Scripts/InGame/Map/EnvironmentForce_Qv.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/variant/VariantCharacterSupport.h"

using namespace engine;
using variant::EnvironmentForce_Qv;
using varianttest::MakeBox;
using varianttest::MakeMover;
using varianttest::Mover;

namespace {

class EnvironmentForce_QvTest : public testsupport::EngineTest {
protected:
    // A volume 6 wide round the body, pushing along +x (its arrow turned a quarter right).
    EnvironmentForce_Qv& MakeVolume(bool removeGravity) {
        auto& volume = MakeBox("Wind", {0.f, 1.f, 0.f}, {6.f, 6.f, 6.f}, true);
        auto& arrow = GameObject::Create("Arrow");
        arrow.transform().SetEulerAngles({0.f, 90.f, 0.f});
        auto& force = volume.AddComponent<EnvironmentForce_Qv>();
        force.direction = arrow.transform();
        force.constForce = 4.f;
        force.removePlayerGravity = removeGravity;
        return force;
    }
    Mover MakeStill(Vector3 feet) {
        auto config = varianttest::TestConfig();
        config->EnvReduceSpeed = 0.f;  // the push adds up as it comes
        Mover m = MakeMover(feet, config);
        m.mover->isGrounded = false;
        return m;
    }
};

TEST_F(EnvironmentForce_QvTest, PushesTheControllerEveryPhysicsStepItSpendsInside) {
    MakeVolume(false);
    Mover m = MakeStill({0.f, 0.f, 0.f});
    StepSeconds(0.5);
    // 25 steps of 4 x 0.02; fixed steps lag the frames by at most one.
    EXPECT_NEAR(m.mover->envForce.x, 2.f, 0.081f);
    EXPECT_NEAR(m.mover->envForce.z, 0.f, 1e-4f);
}

TEST_F(EnvironmentForce_QvTest, CanHoldOffTheFall) {
    MakeVolume(true);
    Mover held = MakeStill({0.f, 1.f, 0.f});
    StepSeconds(1.0);
    // Free, it would have fallen 10; held every step, it sinks only by the frames between steps.
    EXPECT_GT(held.feet().y, 0.5f);
}

TEST_F(EnvironmentForce_QvTest, LeavesAnythingElseAndWhatIsOutsideAlone) {
    MakeVolume(true);
    Mover outside = MakeStill({10.f, 1.f, 0.f});
    auto& crate = MakeBox("Crate", {0.f, 0.f, 0.f}, {0.5f, 0.5f, 0.5f});
    StepSeconds(0.5);
    EXPECT_EQ(outside.mover->envForce, Vector3::zero);
    EXPECT_LT(outside.feet().y, 0.f);  // fell
    EXPECT_EQ(crate.transform().position(), Vector3::zero);
}

}  // namespace
