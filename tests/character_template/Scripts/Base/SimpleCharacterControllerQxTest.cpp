/*
 * Tests how the controller runs a character's abilities and how it handles ground, jumps, falls
 * and teleports. The pipeline tests attach small abilities that write their labels into one shared
 * log, so the log shows which ones ran and in what order. The other tests drop or place a
 * character, step frames, and read the controller's state or count its events. Some read the state
 * with no step in between, to show that a call takes effect at once.
 */
#include "character_template/Scripts/Base/SimpleCharacterControllerQx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "character_template/Scripts/Base/CharacterAbilityQx.h"
#include "character_template/Scripts/Ground/IGroundQx.h"
#include "engine/core/Time.h"
#include "tests/character_template/CharacterTestSupport.h"

using namespace engine;
using namespace SimpleCharacter;
using chartest::MakeBox;
using chartest::MakeCharacter;
using chartest::MakeFloor;

namespace {

// Writes its name into a shared log when it runs; reports a lock after its process when told to.
class RecordingAbility : public CharacterAbilityQx {
public:
    std::string label;
    std::string group;
    bool locks = false;
    bool deactivates = false;
    // Borrowed from the test, which owns the vector. It must be set before the first step, as
    // Process follows it without a null check.
    std::vector<std::string>* log = nullptr;

    std::string_view GroupID() const override { return group; }
    bool IsLock() const override { return locks; }
    void Process() override {
        log->push_back(label);
        // Switches the controller off from inside its own pass, while later abilities are still
        // waiting for their turn.
        if (deactivates) controller->Deactive();
    }
};

// A row gives label, group and lock; its optional fourth value is enabled and the fifth is
// deactivates.
struct AbilitySetup {
    const char* label;
    const char* group;
    bool locks;
    bool enabled = true;
    bool deactivates = false;
};
struct PipelineCase {
    const char* name;
    std::vector<AbilitySetup> abilities;
    // The labels expected from one frame, in order. The whole list is compared, so an extra run
    // fails as much as a missing one.
    std::vector<std::string> ran;
};

class AbilityPipeline : public chartest::CharacterTest, public testing::WithParamInterface<PipelineCase> {};

TEST_P(AbilityPipeline, RunsInComponentOrderUnderGroupLocks) {
    MakeFloor();
    std::vector<std::string> log;
    MakeCharacter({0.f, 0.f, 0.f}, [&](GameObject& go) {
        // Components are added in row order, and that order is what the controller is expected to
        // follow.
        for (const AbilitySetup& setup : GetParam().abilities) {
            auto& a = go.AddComponent<RecordingAbility>();
            a.label = setup.label;
            a.group = setup.group;
            a.locks = setup.locks;
            a.deactivates = setup.deactivates;
            a.log = &log;
            a.SetEnabled(setup.enabled);
        }
    });
    StepFrame();
    EXPECT_EQ(log, GetParam().ran);
    log.clear();
    const auto& setups = GetParam().abilities;
    // A deactivating case ends here, because its controller is off after the first frame and the
    // second would not give the same log.
    if (std::any_of(setups.begin(), setups.end(), [](const AbilitySetup& s) { return s.deactivates; }))
        return;
    StepFrame();  // the locks live for one frame: the next frame runs the same way, not fewer
    EXPECT_EQ(log, GetParam().ran);
}

// In the first case b runs and then locks Gravity, so c is skipped while d, in Movement, still
// runs. In the second, a reports a lock but has no group, so it stops nobody; c locks Movement and
// hides e. In the third, a is disabled, so its lock doesn't count and b runs.
INSTANTIATE_TEST_SUITE_P(
    Cases, AbilityPipeline,
    testing::Values(PipelineCase{"LockHidesLaterOfItsGroup",
                                 {{"a", "Gravity", false},
                                  {"b", "Gravity", true},
                                  {"c", "Gravity", false},
                                  {"d", "Movement", false}},
                                 {"a", "b", "d"}},
                    PipelineCase{"UngroupedNeverLockedNorLocking",
                                 {{"a", "", true},
                                  {"b", "", false},
                                  {"c", "Movement", true},
                                  {"d", "", false},
                                  {"e", "Movement", false}},
                                 {"a", "b", "c", "d"}},
                    PipelineCase{"DisabledIsSkippedAndDoesNotLock",
                                 {{"a", "Gravity", true, false}, {"b", "Gravity", false}},
                                 {"b"}},
                    PipelineCase{
                        "DeactivationEndsThePass", {{"a", "", false, true, true}, {"b", "", false}}, {"a"}}),
    [](const testing::TestParamInfo<PipelineCase>& p) { return std::string(p.param.name); });

class SimpleCharacterControllerQxTest : public chartest::CharacterTest {};

TEST_F(SimpleCharacterControllerQxTest, StandingStillStaysGroundedWithOneTouchDown) {
    MakeFloor();
    auto c = MakeCharacter({0.f, 1.f, 0.f});
    int landings = 0;
    float impact = 0.f;
    auto sub = c.motion->OnEnterGround.Subscribe([&](const RaycastHit&, float v) {
        ++landings;
        impact = v;
    });
    // Far longer than a fall from 1 unit takes, so a ground check that flickered at rest would
    // show up as a second landing.
    StepSeconds(2.0);
    EXPECT_EQ(landings, 1);
    EXPECT_LT(impact, -1.f);  // the fall from 1 unit up, not the resting -1
    EXPECT_TRUE(c.motion->IsGrounded());
    EXPECT_NEAR(c.feet().y, 0.f, 0.1f);
    // Each frame starts from the pressing -1 and gravity lowers it by one frame's worth.
    EXPECT_NEAR(c.motion->fallVelocity, -1.f - c.motion->configs->Gravity * Time::deltaTime(), 1e-4f);
}

TEST_F(SimpleCharacterControllerQxTest, JumpRisesAtOnceAndIsNotGroundedWhileRising) {
    MakeFloor();
    auto c = MakeCharacter({0.f, 0.f, 0.f});
    StepSeconds(0.5);
    const float before = c.feet().y;
    c.motion->Jump(6.f);  // a negative current fall counts as 0
    // Standing leaves a fall of about -1. Adding the jump to it would give about 5, so exactly 6
    // shows that the old fall was dropped.
    EXPECT_FLOAT_EQ(c.motion->fallVelocity, 6.f);
    EXPECT_TRUE(c.motion->IsJumping());
    // Read before any frame is stepped, so the rise can only come from the Jump call.
    EXPECT_GT(c.feet().y, before);  // the extra move of the jump itself
    // Just after take-off the floor is still close below, yet that must not count as ground while
    // the character rises.
    StepFrames(3);
    EXPECT_FALSE(c.motion->IsGrounded());
    EXPECT_TRUE(c.motion->IsJumping());
    EXPECT_TRUE(StepUntil([&] { return c.motion->IsGrounded(); }, 3.0));
    EXPECT_FALSE(c.motion->IsJumping());
}

TEST_F(SimpleCharacterControllerQxTest, NoGroundFallsAtMostAtTerminalVelocity) {
    // There is no floor, and three seconds are given for the fall to reach its limit.
    auto c = MakeCharacter({0.f, 100.f, 0.f});
    StepSeconds(3.0);
    EXPECT_FALSE(c.motion->IsGrounded());
    // The exact match shows that the speed is clamped at the limit and doesn't merely creep toward
    // it.
    EXPECT_FLOAT_EQ(c.motion->fallVelocity, c.motion->configs->MinFallVelocity);
    EXPECT_FLOAT_EQ(c.motion->minFallVelocity, c.motion->configs->MinFallVelocity);
}

// Counts its hooks; may swallow the landing event.
class CountingGround : public Component, public IGroundQx {
public:
    // Decides only whether OnEnterGround is raised; the landed count goes up either way.
    bool skip = false;
    int landed = 0;
    int standing = 0;
    void OnCharacterLanded(SimpleCharacterControllerQx&) override { ++landed; }
    void OnCharacterStanding(SimpleCharacterControllerQx&) override { ++standing; }
    bool IsSkipCharacterLanded(SimpleCharacterControllerQx&) override { return skip; }
};

TEST_F(SimpleCharacterControllerQxTest, SpecialGroundHooksAndSkippedLanding) {
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip);
        auto& floor = MakeFloor();
        auto& ground = floor.AddComponent<CountingGround>();
        ground.skip = skip;
        auto c = MakeCharacter({0.f, 1.f, 0.f});
        int landings = 0;
        auto sub = c.motion->OnEnterGround.Subscribe([&](const RaycastHit&, float) { ++landings; });
        StepSeconds(1.0);
        EXPECT_EQ(ground.landed, 1);
        EXPECT_GT(ground.standing, 30);  // every frame it stays under the character
        // The ground's own hook ran in both rounds, so skipping silences the controller's event
        // and not the landing itself.
        EXPECT_EQ(landings, skip ? 0 : 1);
        // Both objects are removed, with a frame stepped, before the next round. A leftover floor
        // would fill the same space as the new one and could take the landing in its place.
        Destroy(floor);
        Destroy(*c.object);
        StepFrame();
    }
}

TEST_F(SimpleCharacterControllerQxTest, DeactivatedCharacterNeitherFallsNorMoves) {
    auto c = MakeCharacter({0.f, 5.f, 0.f});
    int finished = 0;
    auto sub = c.motion->OnFinishProcess.Subscribe([&] { ++finished; });
    // Switched off before the first frame, which is why the height can be compared with exactly 5
    // below.
    c.motion->Deactive();
    StepFrames(10);
    EXPECT_FLOAT_EQ(c.feet().y, 5.f);
    EXPECT_EQ(finished, 10);  // raised every frame all the same
    // Turning it back on is enough: the same character must start to fall without being placed
    // again.
    c.motion->Active();
    StepFrames(10);
    EXPECT_LT(c.feet().y, 5.f);
}

TEST_F(SimpleCharacterControllerQxTest, SetPositionKeepsOnlyTheYaw) {
    auto c = MakeCharacter({0.f, 0.f, 0.f});
    // Of the three angles only the yaw of 45 may survive. The pitch of 30 and the roll of 10 would
    // leave the character leaning, so both must read 0 and its forward must be level.
    c.motion->SetPosition({3.f, 2.f, 1.f}, Quaternion::Euler(30.f, 45.f, 10.f));
    const Vector3 e = c.object->transform().eulerAngles();
    EXPECT_NEAR(e.x, 0.f, 1e-3f);
    EXPECT_NEAR(e.z, 0.f, 1e-3f);
    EXPECT_NEAR(c.object->transform().forward().y, 0.f, 1e-4f);
    EXPECT_EQ(c.feet(), Vector3(3.f, 2.f, 1.f));
    EXPECT_TRUE(c.motion->IsActivated());
}

TEST_F(SimpleCharacterControllerQxTest, IsMovingNeedsMoreThanAHundredth) {
    auto c = MakeCharacter({0.f, 0.f, 0.f});
    // The limit is strict: 0.01 is still standing and 0.0101 is moving. No frame is needed, as
    // IsMoving answers from the velocity just set.
    c.motion->UpdateMoveVelocity({0.01f, 0.f, 0.f});
    EXPECT_FALSE(c.motion->IsMoving());
    c.motion->UpdateMoveVelocity({0.0101f, 0.f, 0.f});
    EXPECT_TRUE(c.motion->IsMoving());
}

TEST_F(SimpleCharacterControllerQxTest, CheckOverlapseSeesWallsButNotItself) {
    MakeFloor();
    // Its underside is at y = 1.3, so a character standing below it at height 0 would reach into
    // the box.
    MakeBox("Ceiling", {5.f, 1.5f, 0.f}, {2.f, 0.4f, 2.f});
    auto c = MakeCharacter({0.f, 0.f, 0.f});
    // All layers are searched, so the floor underfoot and the character's own collider are
    // candidates too; neither may count as an overlap.
    EXPECT_FALSE(c.motion->CheckOverlapse({0.f, 0.f, 0.f}, Physics::AllLayers));
    // The character itself stays at x = 0; the check is made for the position passed in.
    EXPECT_TRUE(c.motion->CheckOverlapse({5.f, 0.f, 0.f}, Physics::AllLayers));
}

}  // namespace
