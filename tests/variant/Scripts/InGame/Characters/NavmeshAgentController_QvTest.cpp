/*
 * Gives orders to a walker on a walled floor and checks where it goes, when it counts as arrived
 * and what it does when an order cannot be carried out. The controller sits beside a navigation
 * agent and passes orders on to it while the agent is on. It starts with the agent off, so a test
 * has to call Active(true) before the walker can move. Orders to an agent that is off are dropped
 * with a message, and a point off the mesh leaves the current course as it is.
 */
#include "variant/Scripts/InGame/Characters/NavmeshAgentController_Qv.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/navigation/NavMesh.h"
#include "support/EngineTest.h"
#include "tests/engine/navigation/NavigationTestSupport.h"

using namespace engine;
using variant::NavmeshAgentController_Qv;

namespace {

class NavmeshAgentController_QvTest : public testsupport::EngineTest {
protected:
    NavmeshAgentController_QvTest() {
        // The floor has to exist before the mesh is built from it, and the mesh before any walker
        // is placed on it.
        navtest::BuildWalledFloor();
        NavMesh::BuildNavMesh();
    }
    // The object is placed first, so the agent begins at that spot, and the agent is added before
    // the controller that works with it. The walker comes back with its agent still off.
    NavmeshAgentController_Qv& MakeWalker(Vector3 at) {
        auto& go = GameObject::Create("Walker");
        go.transform().SetPosition(at);
        go.AddComponent<NavMeshAgent>().speed = 4.f;
        return go.AddComponent<NavmeshAgentController_Qv>();
    }
    // Distance on the ground plane. Height is left out, so an offset above the mesh does not count
    // as being away from a point.
    static float Flat(Vector3 a, Vector3 b) { return Vector2::Distance({a.x, a.z}, {b.x, b.z}); }
};

struct OrderCase {
    const char* name;
    std::function<void(NavmeshAgentController_Qv&)> order;
};
class SwitchedOffAgent : public NavmeshAgentController_QvTest,
                         public testing::WithParamInterface<OrderCase> {};

// Two orders in one spell give one message, and switching the agent on and off again begins a new
// spell with a message of its own. That keeps a caller that repeats its order every frame from
// flooding the log.
TEST_P(SwitchedOffAgent, IgnoresTheOrderAndSaysSoOncePerSpell) {
    auto& walker = MakeWalker({-10.f, 0.f, -10.f});
    const Vector3 start = walker.transform().position();
    ASSERT_FALSE(walker.Agent()->enabled());
    testsupport::LogCapture log;
    GetParam().order(walker);
    GetParam().order(walker);
    StepSeconds(1.0);
    EXPECT_EQ(walker.transform().position(), start);
    EXPECT_FALSE(walker.IsMoving());
    EXPECT_EQ(log.Count("ignored, the agent is off"), 1);

    // The walker is on only between these two calls, with no frame in between, so it gets no time
    // to move.
    walker.Active(true);  // as a bot recovers, and is pushed again
    walker.Active(false);
    GetParam().order(walker);
    StepSeconds(0.5);
    EXPECT_EQ(walker.transform().position(), start);
    EXPECT_EQ(log.Count("ignored, the agent is off"), 2);
}
INSTANTIATE_TEST_SUITE_P(Orders, SwitchedOffAgent,
                         testing::Values(OrderCase{"SetDestination",
                                                   [](auto& w) {
                                                       w.SetDestination({-10.f, 0.f, 5.f});
                                                   }},
                                         OrderCase{"SetPosition",
                                                   [](auto& w) {
                                                       w.SetPosition({5.f, 0.f, 5.f});
                                                   }},
                                         OrderCase{"RandomMove", [](auto& w) { w.RandomMove(); }},
                                         OrderCase{"RandomMoveAround",
                                                   [](auto& w) {
                                                       w.RandomMove({-10.f, 0.f, -10.f});
                                                   }},
                                         OrderCase{"StopMove", [](auto& w) { w.StopMove(); }}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(NavmeshAgentController_QvTest, WalksToItsDestinationAndReachesIt) {
    auto& walker = MakeWalker({-10.f, 0.f, -10.f});
    walker.Active(true);
    walker.SetDestination({-10.f, 0.f, 5.f});
    // The way is 15 long and the speed 4, so after 1.5 s at most 6 are covered and the walker is
    // well under way.
    StepSeconds(1.5);
    EXPECT_TRUE(walker.IsMoving());
    EXPECT_GT(walker.SpeedPercent(), 0.5f);
    // The small margin above 1 allows for rounding in the measured velocity.
    EXPECT_LE(walker.SpeedPercent(), 1.01f);
    EXPECT_FALSE(walker.IsReachTarget());
    ASSERT_TRUE(StepUntil([&] { return walker.IsReachTarget(); }, 10.0));
    EXPECT_TRUE(walker.IsReachDestination(0.5f));
    // Arrival needs a tolerance. The walker stops close to the point and not exactly on it, so a
    // range of 0 is not met.
    EXPECT_FALSE(walker.IsReachDestination(0.f));
}

// The object rides 0.6 above the mesh, where its destination lies: arrived, yet not within 0.5.
TEST_F(NavmeshAgentController_QvTest, ReachingMeasuresInThreeDimensions) {
    auto& walker = MakeWalker({-10.f, 0.6f, -10.f});
    walker.Agent()->baseOffset = 0.6f;
    walker.Active(true);
    walker.SetDestination({-10.f, 0.f, -6.f});
    // 4 units at speed 4 take about a second, so the walker has long been standing when it is
    // measured.
    StepSeconds(4.0);
    EXPECT_LT(Flat(walker.transform().position(), {-10.f, 0.f, -6.f}), 0.2f);
    EXPECT_FALSE(walker.IsReachTarget());
    // With 0.6 of height and less than 0.2 on the ground, the distance is below about 0.63. That
    // is inside 0.8 but outside 0.5.
    EXPECT_TRUE(walker.IsReachDestination(0.8f));
}

TEST_F(NavmeshAgentController_QvTest, StopMoveAndSetPositionHoldTheWalker) {
    auto& walker = MakeWalker({-10.f, 0.f, -10.f});
    walker.Active(true);
    walker.SetDestination({-10.f, 0.f, 10.f});
    StepSeconds(1.0);
    walker.StopMove();
    // After 1 s at least 16 of the 20 units remain, so this holds only because stopping moves the
    // destination to where the walker stands.
    EXPECT_TRUE(walker.IsReachDestination(0.05f));
    walker.SetPosition({8.f, 0.f, 8.f});
    // The new position holds at once, without a frame, and the old destination does not pull the
    // walker away.
    EXPECT_LT(Flat(walker.transform().position(), {8.f, 0.f, 8.f}), 0.1f);
    EXPECT_FALSE(walker.IsMoving());
}

TEST_F(NavmeshAgentController_QvTest, RandomMoveWithoutACentrePicksAroundTheWorldOrigin) {
    // About 17 from the origin. A walk centred on the walker would end at least 17 - 6 = 11 from
    // the origin, so the bound of 6 below tells the two centres apart.
    auto& walker = MakeWalker({12.f, 0.f, 12.f});
    walker.walkRadius = 3.f;
    walker.Active(true);
    // The target is random, so the bound is checked over several draws and the message names the
    // one that failed.
    for (int i = 0; i < 20; ++i) {
        walker.RandomMove();
        // A point of the ball of radius 3, then the mesh point within 3 of it.
        EXPECT_LE(Flat(walker.Agent()->destination(), Vector3::zero), 6.f) << "draw " << i;
    }
}

TEST_F(NavmeshAgentController_QvTest, AFailedSampleLeavesTheWalkerWhereItIsGoing) {
    auto& walker = MakeWalker({-10.f, 0.f, -10.f});
    walker.walkRadius = 3.f;
    walker.Active(true);
    walker.SetDestination({-10.f, 0.f, 5.f});
    // Read back from the agent and not taken from the order, since the agent may have shifted the
    // point onto the mesh.
    const Vector3 before = walker.Agent()->destination();
    walker.RandomMove({200.f, 0.f, 0.f});  // nothing of the mesh within walkRadius
    EXPECT_EQ(walker.Agent()->destination(), before);
    // For a point out of reach the walker's own position is returned, so a caller that walks there
    // simply stays put.
    EXPECT_EQ(walker.GetReachablePosition({200.f, 0.f, 0.f}), walker.transform().position());
    // A point 2 above the floor is within walkRadius of the mesh and comes down to the floor below
    // it.
    EXPECT_LT(Flat(walker.GetReachablePosition({-5.f, 2.f, -5.f}), {-5.f, 0.f, -5.f}), 0.1f);
}

TEST_F(NavmeshAgentController_QvTest, SpeedPercentOfAnAgentSetToStandIsZero) {
    auto& walker = MakeWalker({-10.f, 0.f, -10.f});
    walker.Active(true);
    walker.SetDestination({-10.f, 0.f, 10.f});
    StepSeconds(1.0);
    walker.SetSpeed(0.f);
    // The share is taken of the agent's speed, which is now 0. The result has to be a plain 0 and
    // not a division by zero, even though the walker was moving a moment ago.
    EXPECT_EQ(walker.SpeedPercent(), 0.f);
    walker.Agent()->stoppingDistance = 1.5f;
    EXPECT_FLOAT_EQ(walker.InteractionRange(), 4.5f);
}

}  // namespace
