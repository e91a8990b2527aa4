/*
 * Checks the guide lines drawn from the player to a goal, and the point that owns such a line.
 * SetTarget hands a line its two transforms and the ends are worked out again as frames run, so
 * the tests step after moving or clearing an end and then read the renderer's positions. A point
 * takes its line from the pool on Show and returns it on Hide.
 */
#include "game/Gameplay/World/TutorialPointBrk_Qv.h"

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/Prefabs/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/resources/Prefab.h"
#include "game/Gameplay/Manager/GameplayPlayerSeam.h"
#include "game/Gameplay/World/TutorialLineBrk_Qv.h"
#include "game/Gameplay/World/TutorialLine_Qv.h"
#include "support/EngineTest.h"

namespace {
using engine::GameObject;
using engine::Vector3;
using game::TutorialLine_Qv;
using game::TutorialPointBrk_Qv;

// The height by which both ends are raised; expected points add it to plain ground positions.
constexpr Vector3 kLift{0.f, 0.2f, 0.f};

// The real guide line template, and a stand-in for the player (found by its name, as the game finds him).
class GuideLines : public testsupport::EngineTest {
protected:
    GuideLines() {
        content::RegisterAll();
        player.transform().SetPosition({1.f, 0.f, 2.f});
    }
    // The result is dereferenced unchecked, so the template must be registered before this is
    // called, as the constructor does.
    TutorialLine_Qv& SpawnLine() {
        return *engine::Instantiate<TutorialLine_Qv>(engine::Prefab::Find(content::kTutorialLinePrefab));
    }
    static std::vector<Vector3> Points(const TutorialLine_Qv& line) { return line.line->GetPositions(); }

    GameObject& player = GameObject::Create(game::GameplayPlayerSeam::kPlayerName);
};

TEST_F(GuideLines, ALineFollowsBothEndsRaisedOffTheGroundAndDrawsNothingOnceAnEndIsGone) {
    TutorialLine_Qv& line = SpawnLine();
    GameObject& goal = GameObject::Create("Goal");
    goal.transform().SetPosition({5.f, 0.f, 5.f});
    line.SetTarget(&player.transform(), &goal.transform());
    StepFrame();
    EXPECT_EQ(Points(line),
              (std::vector<Vector3>{Vector3(1.f, 0.f, 2.f) + kLift, Vector3(5.f, 0.f, 5.f) + kLift}));
    goal.transform().SetPosition({-3.f, 1.f, 0.f});
    StepFrame();
    EXPECT_EQ(Points(line).back(), Vector3(-3.f, 1.f, 0.f) + kLift);

    // Nobody tells the line that its goal is gone, so it has to notice by itself. Two frames leave
    // room for the destroy and then for the redraw.
    engine::Destroy(goal);
    StepFrames(2);
    EXPECT_TRUE(Points(line).empty());
    // One transform may serve as both ends, and two equal points still count as a line. This also
    // gives ClearTarget something to clear.
    line.SetTarget(&player.transform(), &player.transform());
    StepFrame();
    EXPECT_EQ(Points(line).size(), 2u);
    line.ClearTarget();
    StepFrame();
    EXPECT_TRUE(Points(line).empty());
}

TEST_F(GuideLines, APointShowsOneFlatLineFromThePlayerToItselfAndHidingReturnsItToThePool) {
    GameObject& go = GameObject::Create("LockPad");
    go.transform().SetPosition({10.f, 0.f, 0.f});
    auto& point = go.AddComponent<TutorialPointBrk_Qv>();
    point.lineTemplate = engine::Prefab::Find(content::kTutorialLinePrefab);
    EXPECT_FALSE(point.IsShowing());
    point.Show();
    ASSERT_TRUE(point.IsShowing());
    // The raw pointer stays usable after Hide, because the line is switched off and pooled, not
    // destroyed.
    TutorialLine_Qv* first = point.currentLine.get();
    point.Show();
    EXPECT_EQ(point.currentLine.get(), first) << "a second Show keeps the one line";
    EXPECT_EQ(first->transform().parent(), &go.transform());
    // Up along world z instead of y means the line is tipped over into the ground plane; the
    // tolerance takes up rounding.
    EXPECT_NEAR(Vector3::Angle(first->transform().up(), Vector3(0.f, 0.f, 1.f)), 0.f, 0.01f) << "lies flat";
    StepFrames(2);
    EXPECT_EQ(Points(*first),
              (std::vector<Vector3>{Vector3(1.f, 0.f, 2.f) + kLift, Vector3(10.f, 0.f, 0.f) + kLift}));

    point.Hide();
    EXPECT_FALSE(point.IsShowing());
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_TRUE(first->IsInPool());
    point.Show();
    EXPECT_EQ(point.currentLine.get(), first) << "the pooled line comes back";
}

TEST_F(GuideLines, TheOlderLineDrawsAsTheNewOne) {
    GameObject& go = GameObject::Create("OldLine");
    auto& line = go.AddComponent<game::TutorialLineBrk_Qv>();
    // No template is used here, so the renderer has to be wired by hand before the first frame.
    line.line = go.AddComponent<engine::LineRenderer>();
    GameObject& goal = GameObject::Create("Goal");
    line.SetTarget(&player.transform(), &goal.transform());
    StepFrame();
    // The goal was never moved from the origin, so its raised end is kLift itself.
    EXPECT_EQ(line.line->GetPositions(), (std::vector<Vector3>{Vector3(1.f, 0.f, 2.f) + kLift, kLift}));
    line.ClearTarget();
    StepFrame();
    EXPECT_TRUE(line.line->GetPositions().empty());
}

}  // namespace
