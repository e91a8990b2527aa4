/*
 * Moves an object along a list of points with a tween and checks where it is, which way it faces
 * and what it logs at known times. The mover reads its settings when it starts, so each test
 * builds it inactive, fills in the fields and then activates it. From there the tween carries it
 * at an even speed, after an optional delay, and loops by restarting or by going back the way it
 * came. With fewer than two live points there is no tween and the object stays put.
 */
#include "variant/Scripts/InGame/Map/MoveObject_Qv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

using namespace engine;
using variant::MoveObject_Qv;

namespace {

// Points A (0, 0, 0), B (10, 0, 0) and C (10, 0, 10): legs of 10 along +x, then along +z.
class MoveObject_QvTest : public testsupport::EngineTest {
protected:
    Ref<Transform> Point(const std::string& name, Vector3 at) {
        auto& go = GameObject::Create(name);
        go.transform().SetPosition(at);
        return go.transform();
    }
    // Built inactive, so that it starts with the values the test gives.
    MoveObject_Qv& Make(std::vector<Ref<Transform>> points, float timeMove = 2.f) {
        auto& go = GameObject::Create("Platform");
        go.SetActive(false);
        auto& mover = go.AddComponent<MoveObject_Qv>();
        mover.points = std::move(points);
        // This is the time for the whole path, not for one leg; with baseSpeed set it is read as
        // units per second instead.
        mover.timeMove = timeMove;
        // With this on, the mover logs an "Index: n" line for each point it reaches, which the
        // closed path test reads.
        mover.useDebug = true;
        return mover;
    }
    std::vector<Ref<Transform>> ABC() {
        return {Point("A", {0.f, 0.f, 0.f}), Point("B", {10.f, 0.f, 0.f}), Point("C", {10.f, 0.f, 10.f})};
    }
    // This is the facing the mover is turning towards, not the one it has reached, so it can be
    // checked closely while the turn is still going on.
    static float Yaw(const MoveObject_Qv& m) { return m.targetQ.eulerAngles().y; }
};

// A closed path: 10 + 10 + 14.14 units in 3 s.
TEST_F(MoveObject_QvTest, AClosedPathRunsBackToItsFirstPoint) {
    testsupport::LogCapture log;
    auto& mover = Make(ABC(), 3.f);
    mover.closedPath = true;
    mover.loopType = LoopType::Restart;
    mover.gameObject().SetActive(true);
    StepFrames(2);  // the delay of none still takes a frame
    // At an even speed, 15 of the 34.142 units take about 1.32 s. The first 10 lead to B and the
    // other 5 lead halfway to C, which is (10, 0, 5).
    StepSeconds(15.f / 34.142f * 3.f);
    EXPECT_LT(Vector3::Distance(mover.transform().position(), {10.f, 0.f, 5.f}), 0.5f);
    // Three points have the indices 0 to 2, so index 3 is the added return to A. The loop then
    // restarts on the same spot, which is why an "Index: 0" follows it.
    ASSERT_TRUE(StepUntil([&] { return log.Contains("Index: 3"); }, 3.0));
    EXPECT_LT(mover.transform().position().magnitude(), 0.3f);  // back at A
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"Index: 0", "Index: 1", "Index: 2", "Index: 3", "Index: 0"}));
}

TEST_F(MoveObject_QvTest, AReversedPathStartsAtTheLastPoint) {
    auto& mover = Make(ABC());
    mover.reversePath = true;
    mover.gameObject().SetActive(true);
    StepFrames(2);
    EXPECT_LT(Vector3::Distance(mover.transform().position(), {10.f, 0.f, 10.f}), 0.4f);
    // The 20 units take 2 s, so one second covers the 10 from C back to B.
    StepSeconds(1.0);
    EXPECT_LT(Vector3::Distance(mover.transform().position(), {10.f, 0.f, 0.f}), 0.2f);
}

TEST_F(MoveObject_QvTest, ItWaitsItsDelayAndCanRunAtASpeed) {
    auto& mover = Make(ABC(), 5.f);  // 5 units a second
    mover.baseSpeed = true;
    mover.timeDelay = 1.f;
    // Off the path on purpose. After the delay the object runs from A and not from here: one
    // second at 5 units a second ends at x = 5, where a run from -3 would end at 2.
    mover.transform().SetPosition({-3.f, 0.f, 0.f});
    mover.gameObject().SetActive(true);
    StepSeconds(0.9);
    EXPECT_EQ(mover.transform().position(), Vector3(-3.f, 0.f, 0.f));
    StepSeconds(0.1);
    StepSeconds(1.0);
    EXPECT_NEAR(mover.transform().position().x, 5.f, 0.2f);
}

// Facing along the way out, and back along the way home, with a yoyo loop.
TEST_F(MoveObject_QvTest, AYoyoFacesTheNextPointOutAndThePreviousOneBack) {
    // Two seconds for 20 units make one second a leg, so the readings at 0.5, 1.5, 2.5 s and so on
    // each fall in the middle of a leg. A yaw of 90 faces +x, 0 faces +z, 180 faces -z and 270
    // faces -x. The tempDir flag is true on the way home.
    auto& mover = Make(ABC(), 2.f);
    mover.lookAtTarget = true;
    mover.rotationSpeed = 20.f;
    mover.gameObject().SetActive(true);
    StepSeconds(0.5);  // A to B
    EXPECT_NEAR(Yaw(mover), 90.f, 0.5f);
    StepSeconds(1.0);  // B to C
    EXPECT_NEAR(Yaw(mover), 0.f, 0.5f);
    EXPECT_FALSE(mover.tempDir);
    StepSeconds(1.0);  // back, C to B
    EXPECT_TRUE(mover.tempDir);
    EXPECT_NEAR(Yaw(mover), 180.f, 0.5f);
    StepSeconds(1.0);  // B to A
    EXPECT_NEAR(Yaw(mover), 270.f, 0.5f);
    // The object itself turns gradually towards that facing, so it is allowed a wider margin than
    // the target.
    EXPECT_NEAR(mover.transform().eulerAngles().y, 270.f, 2.f);
    StepSeconds(1.0);  // out again
    EXPECT_FALSE(mover.tempDir);
    EXPECT_NEAR(Yaw(mover), 90.f, 0.5f);
}

struct ShortPathCase {
    const char* name;
    int points;
    bool destroyOne;
};
class ShortPath : public MoveObject_QvTest, public testing::WithParamInterface<ShortPathCase> {};

TEST_P(ShortPath, GivesNoMoveAndSaysSoOnce) {
    std::vector<Ref<Transform>> points;
    for (int i = 0; i < GetParam().points; ++i) points.push_back(Point("P", {2.f * i, 0.f, 0.f}));
    // The list keeps two entries, but one now refers to a destroyed object, so a check of the
    // list's size alone would let this path through.
    if (GetParam().destroyOne) DestroyImmediate(points.back()->gameObject());
    auto& mover = Make(points);
    mover.lookAtTarget = true;
    // The height of 5 is off every point, so even a jump to the first point without a tween would
    // show.
    mover.transform().SetPosition({0.f, 5.f, 0.f});
    testsupport::LogCapture log;
    mover.gameObject().SetActive(true);
    // A second attempt after the one made on activation; the message must still appear only once.
    mover.Move();
    StepSeconds(1.0);
    EXPECT_EQ(mover.transform().position(), Vector3(0.f, 5.f, 0.f));
    EXPECT_FALSE(mover.tween.IsActive());
    EXPECT_EQ(log.Count("it stays where it is"), 1);
}
INSTANTIATE_TEST_SUITE_P(Paths, ShortPath,
                         testing::Values(ShortPathCase{"None", 0, false}, ShortPathCase{"One", 1, false},
                                         ShortPathCase{"TwoWithOneGone", 2, true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(MoveObject_QvTest, DestroyingItEndsTheTween) {
    auto& mover = Make(ABC());
    mover.gameObject().SetActive(true);
    StepSeconds(0.5);
    // A copy of the handle is taken because the mover's own field cannot be read once the mover is
    // destroyed. Only the component goes, so the tween has to end with it and not with the game
    // object.
    const Tween tween = mover.tween;
    ASSERT_TRUE(tween.IsActive());
    Destroy(mover);
    StepFrames(2);
    EXPECT_FALSE(tween.IsActive());
}

}  // namespace
