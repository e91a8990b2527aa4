/*
 * Drives agents over a baked floor with a wall and checks where they end up, what they report, and
 * when they search for a new path. The fixture bakes the mesh first, then each test places agents,
 * sets a destination and steps frames until the walk has progressed or finished. Requests can be
 * accepted before a path exists, so tests step frames before they rely on one. Other cases cover
 * agents that are warped, disabled, off the mesh, in a crowd or carrying a physics body.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineTest.h"
#include "tests/engine/navigation/NavigationTestSupport.h"

using namespace engine;

namespace {

class NavMeshAgentTest : public testsupport::EngineTest {
protected:
    NavMeshAgentTest() {
        // The floor must exist before the bake, which takes its input from the colliders present
        // at that moment.
        navtest::BuildWalledFloor();
        NavMesh::BuildNavMesh();
    }
    NavMeshAgent& MakeAgent(Vector3 at) {
        auto& go = GameObject::Create("Agent");
        // The position comes before the component, because the agent looks for the mesh where it
        // stands when it is added.
        go.transform().SetPosition(at);
        return go.AddComponent<NavMeshAgent>();
    }
};

TEST_F(NavMeshAgentTest, ReachesAPointAroundTheWallAndStopsWithinItsStoppingDistance) {
    auto& agent = MakeAgent({-5.f, 0.f, 0.f});
    agent.stoppingDistance = 1.f;
    agent.speed = 5.f;
    ASSERT_TRUE(agent.isOnNavMesh());
    ASSERT_TRUE(agent.SetDestination({5.f, 0.f, 0.f}));
    // Starts above any real distance on the floor, so the first sample near x = 0 replaces it.
    float closestToWall = 100.f;
    const bool arrived = StepUntil(
        [&] {
            const Vector3 p = agent.transform().position();
            if (std::abs(p.x) < 0.5f) closestToWall = std::min(closestToWall, std::abs(p.z));
            // A pending search is ruled out first so that the distance belongs to a finished path.
            // The speed limit rules out an agent that is inside the stopping distance but still
            // braking.
            return !agent.pathPending() && agent.remainingDistance() <= agent.stoppingDistance &&
                   agent.velocity().magnitude() < 0.05f;
        },
        20.0);
    ASSERT_TRUE(arrived);
    StepSeconds(1.0);  // and it stays put
    const Vector3 end = agent.transform().position();
    const float distance = Vector3::Distance(end, {5.f, 0.f, 0.f});
    // Together with the next check this accepts a stop between 0.3 and 1.1 units from the point.
    EXPECT_LE(distance, agent.stoppingDistance + 0.1f);
    EXPECT_GT(distance, 0.3f);      // it stopped short rather than walking onto the point
    EXPECT_GT(closestToWall, 8.f);  // it crossed x = 0 beyond the wall's end, not through it
    EXPECT_TRUE(agent.hasPath());
}

TEST_F(NavMeshAgentTest, TurnsTowardsWhereItWalks) {
    auto& agent = MakeAgent({-10.f, 0.f, 10.f});
    agent.angularSpeed = 720.f;
    agent.SetDestination({-10.f, 0.f, 0.f});  // straight towards -z
    StepSeconds(1.0);
    const Vector3 forward = agent.transform().forward();
    // The limit leaves less than 26 degrees of error from facing straight along -z.
    EXPECT_LT(forward.z, -0.9f);
}

TEST_F(NavMeshAgentTest, DestinationReadsBackAsTheProjectedPoint) {
    auto& agent = MakeAgent({-5.f, 0.f, 0.f});
    // Without a destination the agent reports its own position.
    EXPECT_EQ(agent.destination(), agent.transform().position());
    ASSERT_TRUE(agent.SetDestination({-5.f, 1.5f, 5.f}));
    // The request was 1.5 above the floor, and what is kept is the point on the mesh below it.
    EXPECT_NEAR(agent.destination().y, 0.f, 0.2f);
    EXPECT_NEAR(agent.destination().z, 5.f, 0.1f);
    EXPECT_FALSE(agent.SetDestination({200.f, 0.f, 0.f}));  // off the mesh: the previous one stays
    EXPECT_NEAR(agent.destination().z, 5.f, 0.1f);
}

TEST_F(NavMeshAgentTest, ResetPathWarpAndVelocity) {
    auto& agent = MakeAgent({-5.f, 0.f, 0.f});
    agent.SetDestination({-5.f, 0.f, 10.f});
    StepFrames(10);
    EXPECT_TRUE(agent.hasPath());
    EXPECT_GT(agent.velocity().magnitude(), 0.1f);
    agent.ResetPath();
    EXPECT_FALSE(agent.hasPath());
    // Without a path the distance is 0, so a small distance alone does not prove that an agent has
    // arrived.
    EXPECT_EQ(agent.remainingDistance(), 0.f);
    ASSERT_TRUE(agent.Warp({8.f, 0.f, 8.f}));
    // Clears speed left from the walk, so that the later position check sees no drift.
    agent.SetVelocity(Vector3::zero);
    EXPECT_EQ(agent.velocity(), Vector3::zero);
    EXPECT_NEAR(agent.transform().position().x, 8.f, 0.1f);
    StepFrames(10);
    EXPECT_NEAR(agent.transform().position().x, 8.f, 0.1f);  // no destination: it stays
    // A failed warp is not a no-op: the agent no longer counts as being on the mesh.
    EXPECT_FALSE(agent.Warp({100.f, 0.f, 100.f}));
    EXPECT_FALSE(agent.isOnNavMesh());
}

TEST_F(NavMeshAgentTest, AskingForTheSameDestinationKeepsThePath) {
    auto& agent = MakeAgent({-5.f, 0.f, 0.f});
    const Vector3 far(5.f, 0.f, 10.f);
    ASSERT_TRUE(agent.SetDestination(far));
    // Lets the first search finish; otherwise a pending path below could not be told from a new
    // search.
    StepFrames(3);
    ASSERT_TRUE(agent.hasPath());
    ASSERT_FALSE(agent.pathPending());
    const float remaining = agent.remainingDistance();
    EXPECT_TRUE(agent.SetDestination(far));
    EXPECT_FALSE(agent.pathPending());  // no new search
    // No frame has run since the first reading, so a difference could come just from the repeated
    // request.
    EXPECT_FLOAT_EQ(agent.remainingDistance(), remaining);
    agent.areaMask = 0;  // no area left to walk: the same point is looked up again, and refused
    EXPECT_FALSE(agent.SetDestination(far));
    // With all bits set, every area is allowed again.
    agent.areaMask = -1;
    EXPECT_TRUE(agent.SetDestination(far + Vector3(0.f, 0.f, -2.f)));
    EXPECT_TRUE(agent.pathPending());  // a new point is searched for
    StepFrames(3);
    agent.ResetPath();
    EXPECT_TRUE(agent.SetDestination(far));
    EXPECT_TRUE(agent.pathPending());  // after a reset the same point is a new request
    StepFrames(3);
    // The warp happens with a path to the same point in place. The request that follows must still
    // lead there from the new position, not be taken as already served.
    ASSERT_TRUE(agent.Warp({-10.f, 0.f, -10.f}));
    EXPECT_TRUE(agent.SetDestination(far));
    EXPECT_TRUE(StepUntil([&] { return agent.remainingDistance() < 0.2f; }, 20.0));
    EXPECT_NEAR(Vector3::Distance(agent.transform().position(), far), 0.f, 0.3f);
}

// Each quality tries more candidate velocities than the one below it, never more than its pattern holds;
// an agent without avoidance, or held still, tries none.
TEST_F(NavMeshAgentTest, AvoidanceQualityDecidesHowManyVelocitiesAreTried) {
    // A quality level and the highest number of velocities it may try.
    struct Level {
        ObstacleAvoidanceType type;
        int most;
    };
    const Level levels[] = {{ObstacleAvoidanceType::None, 0},
                            {ObstacleAvoidanceType::Low, 11},
                            {ObstacleAvoidanceType::Medium, 22},
                            {ObstacleAvoidanceType::Good, 45},
                            {ObstacleAvoidanceType::High, 75}};
    const auto& world = runtime().Service<NavigationWorld>();
    auto& agent = MakeAgent({-10.f, 0.f, 10.f});
    EXPECT_EQ(agent.obstacleAvoidanceType, ObstacleAvoidanceType::High);
    // Starts below zero so that the first level, which tries none, still passes the strict
    // comparison. After that, each count must exceed the one before.
    int fewer = -1;
    for (const Level& level : levels) {
        SCOPED_TRACE(static_cast<int>(level.type));
        agent.obstacleAvoidanceType = level.type;
        // The previous level has walked the agent away, so each one restarts from the same place
        // and the counts stay comparable.
        ASSERT_TRUE(agent.Warp({-10.f, 0.f, 10.f}));
        ASSERT_TRUE(agent.SetDestination({-10.f, 0.f, -10.f}));
        StepFrames(10);
        // An agent that stands still tries no velocities at any quality, so the count means
        // something just while it walks.
        EXPECT_GT(agent.velocity().magnitude(), 1.f);
        // The count does not add up over the frames: a single frame after stopping, below, it is
        // back at 0.
        const int samples = world.VelocitySamples();
        EXPECT_LE(samples, level.most);
        EXPECT_GT(samples, fewer);
        fewer = samples;
    }
    agent.SetIsStopped(true);
    StepFrames(1);
    EXPECT_EQ(world.VelocitySamples(), 0);
    // Stopping holds the agent in place but keeps the path, unlike a reset.
    EXPECT_TRUE(agent.hasPath());
}

TEST_F(NavMeshAgentTest, AgentsBeyondTheFirstCrowdSizeJoinAndAWalkerKeepsItsWay) {
    testsupport::LogCapture log;
    auto& walker = MakeAgent({-10.f, 0.f, -10.f});
    ASSERT_TRUE(walker.SetDestination({-10.f, 0.f, 10.f}));
    StepFrames(30);
    // Taken before the others join. No frame is stepped until the comparison below, so exact
    // equality is expected and any change comes from the joining itself.
    const Vector3 at = walker.transform().position();
    const Vector3 velocity = walker.velocity();
    std::vector<NavMeshAgent*> others;
    // Fills 5 rows of 8 with a spacing of 1.2, so x runs from 5 to 13.4 and z from -10 to -5.2,
    // well away from the walker at x = -10.
    for (int i = 0; i < 40; ++i)
        others.push_back(&MakeAgent(
            {5.f + static_cast<float>(i % 8) * 1.2f, 0.f, -10.f + static_cast<float>(i / 8) * 1.2f}));
    for (const NavMeshAgent* other : others) EXPECT_TRUE(other->isOnNavMesh());
    EXPECT_FALSE(log.Contains("could not join"));
    EXPECT_EQ(walker.transform().position(), at);
    EXPECT_EQ(walker.velocity(), velocity);
    EXPECT_NEAR(walker.destination().z, 10.f, 0.1f);
    EXPECT_TRUE(StepUntil([&] { return walker.remainingDistance() < 0.2f; }, 20.0));
    EXPECT_NEAR(walker.transform().position().z, 10.f, 0.3f);
}

TEST_F(NavMeshAgentTest, ATransformWrittenByCodeIsAWarp) {
    auto& agent = MakeAgent({-5.f, 0.f, 0.f});
    agent.SetDestination({-5.f, 0.f, 10.f});
    StepFrames(5);
    // Written in the middle of a walk; the next frame must take this position over and not put the
    // agent back on its old path.
    agent.transform().SetPosition({10.f, 0.f, -10.f});
    StepFrames(1);
    EXPECT_NEAR(agent.transform().position().x, 10.f, 0.2f);
    EXPECT_TRUE(StepUntil([&] { return agent.remainingDistance() < 0.2f; }, 20.0));
    EXPECT_NEAR(agent.transform().position().z, 10.f, 0.3f);  // it kept its destination
}

TEST_F(NavMeshAgentTest, ADisabledAgentLeavesTheCrowdAndRejoinsWhereItIs) {
    testsupport::LogCapture log;
    auto& agent = MakeAgent({-5.f, 0.f, 0.f});
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({-5.f, 0.f, 5.f}));
    EXPECT_FALSE(agent.SetDestination({-5.f, 0.f, 5.f}));
    // Both requests fail, but the message appears once, so repeated calls do not flood the log.
    EXPECT_EQ(log.Count("not on a navigation mesh"), 1);
    // Moved while disabled, so that enabling it has to use the current position and not the one it
    // left.
    agent.transform().SetPosition({5.f, 0.f, 5.f});
    agent.SetEnabled(true);
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_NEAR(agent.transform().position().x, 5.f, 0.1f);
}

TEST_F(NavMeshAgentTest, AnAgentOffTheMeshIsNotOnIt) {
    testsupport::LogCapture log;
    auto& agent = MakeAgent({100.f, 0.f, 100.f});
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_TRUE(log.Contains("not close enough"));
    StepFrames(3);
    // Exact equality: stepping must not pull an agent without a mesh towards the origin or the
    // floor.
    EXPECT_EQ(agent.transform().position(), Vector3(100.f, 0.f, 100.f));
}

// Counts the trigger callbacks that reach the object it is attached to.
class ZoneCounter : public Component {
public:
    int enters = 0;
    int exits = 0;

protected:
    void OnTriggerEnter(Collider& /*other*/) override { ++enters; }
    void OnTriggerExit(Collider& /*other*/) override { ++exits; }
};

TEST_F(NavMeshAgentTest, AnAgentsBodyPassesThroughTriggers) {
    // Lies across the straight walk from z = 0 to z = 10, covering z from 4.5 to 5.5.
    auto& zone = navtest::MakeNavBox("Zone", {-5.f, 1.f, 5.f}, {6.f, 2.f, 1.f});
    zone.isTrigger = true;  // triggers are no navigation input
    auto& counter = zone.gameObject().AddComponent<ZoneCounter>();
    // The fixture baked before the zone existed, so a second bake is needed to show that a trigger
    // leaves the floor open.
    NavMesh::BuildNavMesh();
    auto& agent = MakeAgent({-5.f, 0.f, 0.f});
    agent.gameObject().AddComponent<CapsuleCollider>().SetCenter({0.f, 1.f, 0.f});
    // Collider and body let physics notice the agent, which is otherwise moved by navigation.
    agent.gameObject().AddComponent<Rigidbody>();
    agent.SetDestination({-5.f, 0.f, 10.f});
    ASSERT_TRUE(StepUntil([&] { return agent.remainingDistance() < 0.2f; }, 20.0));
    StepFrames(5);
    // One crossing gives exactly one pair; a body that lost and regained contact on the way would
    // count more.
    EXPECT_EQ(counter.enters, 1);
    EXPECT_EQ(counter.exits, 1);
}

}  // namespace
