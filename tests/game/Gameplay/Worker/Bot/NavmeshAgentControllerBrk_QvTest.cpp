/*
 * Tests the layer between a bot and its navigation agent, on a real baked mesh with walls. A
 * walker starts with its agent disabled and ignores moves until Active(true); after that it can be
 * sent somewhere, stopped, warped or sent to a random point. Steps of simulated time let the agent
 * really walk, so distances are compared with room for braking. Random and requested points are
 * first matched to the mesh, and a failed match leaves the current destination alone.
 */
#include "game/Gameplay/Worker/Bot/NavmeshAgentControllerBrk_Qv.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/navigation/NavMesh.h"
#include "support/EngineTest.h"
#include "tests/engine/navigation/NavigationTestSupport.h"

using namespace engine;
using game::NavmeshAgentControllerBrk_Qv;

namespace {

class NavmeshAgentControllerTest : public testsupport::EngineTest {
protected:
    NavmeshAgentControllerTest() {
        // The floor has to stand before the bake, and the bake has to be done before a walker's
        // agent is added.
        navtest::BuildWalledFloor();
        NavMesh::BuildNavMesh();
    }
    NavmeshAgentControllerBrk_Qv& MakeWalker(Vector3 at) {
        auto& go = GameObject::Create("Walker");
        // Placed before the agent is added, so the agent begins at this spot on the mesh.
        go.transform().SetPosition(at);
        auto& agent = go.AddComponent<NavMeshAgent>();
        agent.speed = 4.f;
        return go.AddComponent<NavmeshAgentControllerBrk_Qv>();
    }
    // Leaves out height, since the agent's height on the mesh need not equal that of the point
    // asked for.
    static float Flat(Vector3 a, Vector3 b) { return Vector2::Distance({a.x, a.z}, {b.x, b.z}); }
};

TEST_F(NavmeshAgentControllerTest, EveryMoveIsIgnoredUntilActivated) {
    auto& walker = MakeWalker({-10.f, 0.f, -10.f});
    const Vector3 start = walker.transform().position();
    ASSERT_TRUE(walker.Agent());
    EXPECT_FALSE(walker.Agent()->enabled());

    walker.SetDestination({-10.f, 0.f, 5.f});
    walker.RandomMove();
    walker.SetPosition({5.f, 0.f, 5.f});
    StepSeconds(1.0);
    // Compared exactly and not with a tolerance: an ignored order must not shift the walker even
    // slightly.
    EXPECT_EQ(walker.transform().position(), start);
    EXPECT_FALSE(walker.IsMoving());
    EXPECT_EQ(walker.SpeedPercent(), 0.f);

    walker.Active(true);
    EXPECT_TRUE(walker.isActivated);
    walker.Active(false);  // as while a bot is pushed
    walker.SetDestination({-10.f, 0.f, 5.f});
    StepSeconds(0.5);
    EXPECT_EQ(walker.transform().position(), start);
}

TEST_F(NavmeshAgentControllerTest, WalksToItsDestinationAtTheAgentsSpeed) {
    auto& walker = MakeWalker({-10.f, 0.f, -10.f});
    walker.Active(true);
    walker.SetDestination({-10.f, 0.f, 5.f});
    // The way is 15 m long and takes at least 3.75 s at 4 m/s, so the walker is surely still
    // moving now.
    StepSeconds(1.5);
    EXPECT_TRUE(walker.IsMoving());
    EXPECT_GT(walker.SpeedPercent(), 0.5f);
    // The small excess over 1 leaves room for rounding in the measured velocity.
    EXPECT_LE(walker.SpeedPercent(), 1.01f);
    EXPECT_FALSE(walker.IsReachTarget());

    ASSERT_TRUE(StepUntil([&] { return walker.IsReachTarget(); }, 10.0));
    // Reaching the target is a matter of distance and can come before standing still, so the agent
    // gets time to brake.
    StepSeconds(1.0);
    EXPECT_FALSE(walker.IsMoving());
    EXPECT_LT(Flat(walker.transform().position(), {-10.f, 0.f, 5.f}), 0.6f);
}

TEST_F(NavmeshAgentControllerTest, StopMoveMakesTheDestinationHereAndStaysActive) {
    auto& walker = MakeWalker({-10.f, 0.f, -10.f});
    walker.Active(true);
    walker.SetDestination({-10.f, 0.f, 10.f});
    StepSeconds(1.0);
    ASSERT_TRUE(walker.IsMoving());

    walker.StopMove();
    EXPECT_TRUE(walker.Agent()->enabled());
    // Checked with no frame in between: the destination must become the current position within
    // the call itself.
    EXPECT_TRUE(walker.IsReachDestination(0.05f));
    const Vector3 stoppedAt = walker.transform().position();
    StepSeconds(3.0);  // it brakes past the point and walks back to it
    EXPECT_FALSE(walker.IsMoving());
    EXPECT_LT(Flat(walker.transform().position(), stoppedAt), 1.5f);  // only what braking takes
}

TEST_F(NavmeshAgentControllerTest, SetPositionWarpsAndStills) {
    auto& walker = MakeWalker({-10.f, 0.f, -10.f});
    walker.Active(true);
    walker.SetDestination({-10.f, 0.f, 10.f});
    StepSeconds(1.0);
    // Both checks follow without a frame, so the warp must place the walker and drop its speed at
    // once. With the old path still running it would walk off again.
    walker.SetPosition({8.f, 0.f, 8.f});
    EXPECT_LT(Flat(walker.transform().position(), {8.f, 0.f, 8.f}), 0.1f);
    EXPECT_FALSE(walker.IsMoving());
}

TEST_F(NavmeshAgentControllerTest, SpeedPercentOfAnAgentThatMayNotMoveIsZero) {
    auto& walker = MakeWalker({-10.f, 0.f, -10.f});
    walker.Active(true);
    walker.SetDestination({-10.f, 0.f, 10.f});
    StepSeconds(1.0);
    // The walker is at full stride when its top speed becomes 0. A plain division of velocity by
    // speed would give infinity or NaN here, which would then spread to whoever uses the share.
    walker.SetSpeed(0.f);
    EXPECT_EQ(walker.Agent()->speed, 0.f);
    const float percent = walker.SpeedPercent();
    EXPECT_FALSE(std::isnan(percent));
    EXPECT_EQ(percent, 0.f);
}

TEST_F(NavmeshAgentControllerTest, RandomMovePicksAroundTheWorldOriginNotTheWalker) {
    // About 17 m from the origin. A point picked around the walker would be some 11 m or more from
    // the origin, well outside the 6 m allowed below.
    auto& walker = MakeWalker({12.f, 0.f, 12.f});
    walker.walkRadius = 3.f;
    walker.Active(true);
    // The pick is random, so one draw within the limit would prove little.
    for (int i = 0; i < 20; ++i) {
        walker.RandomMove();
        // A point of the ball of radius 3, then the mesh point within 3 of it.
        EXPECT_LE(Flat(walker.Agent()->destination(), Vector3::zero), 6.f) << "draw " << i;
    }
}

TEST_F(NavmeshAgentControllerTest, AFailedSampleKeepsThePreviousDestination) {
    auto& walker = MakeWalker({-10.f, 0.f, -10.f});
    walker.walkRadius = 3.f;
    walker.Active(true);
    walker.SetDestination({-10.f, 0.f, 5.f});
    const Vector3 before = walker.Agent()->destination();

    walker.RandomMove({200.f, 0.f, 0.f});  // far off the mesh: nothing within walkRadius
    EXPECT_EQ(walker.Agent()->destination(), before);
    // Infinity marks that no mesh point was found. Test for it before using the position, or it
    // gets into later arithmetic.
    EXPECT_TRUE(std::isinf(walker.GetReachablePosition({200.f, 0.f, 0.f}).x));
    StepSeconds(1.0);
    EXPECT_TRUE(walker.IsMoving());  // still on its way
}

TEST_F(NavmeshAgentControllerTest, InteractionRangeIsThreeBeyondTheStoppingDistance) {
    auto& walker = MakeWalker({-10.f, 0.f, -10.f});
    // The agent can be reached and set up before the walker is activated. The range is 1.5 + 3.
    walker.Agent()->stoppingDistance = 1.5f;
    EXPECT_FLOAT_EQ(walker.InteractionRange(), 4.5f);
}

}  // namespace
