/*
 * Moves a character in and out of a trigger volume and checks that the trigger opens and closes
 * its toggler group to match. The group's one member records its state and the calls it gets, so
 * the tests see both the result and how often the group was called.
 */
#include "game/Scripts/InGame/Characters/Toggler/Common/TogglerTriggerBrk_Qv.h"

#include <gtest/gtest.h>

#include "tests/character_template/CharacterTestSupport.h"
#include "tests/game/Scripts/InGame/Characters/Toggler/TogglerTestSupport.h"

using namespace engine;

namespace {

class TogglerTriggerTest : public chartest::CharacterTest {
protected:
    // A trigger volume at (0, 2, 0) whose group has one member the test can read.
    void MakeZone() {
        auto& zone = chartest::MakeBox("Door zone", {0.f, 2.f, 0.f}, {2.f, 2.f, 2.f}, true);
        // The zone stays inactive until its group is set, so the trigger component finds the group
        // when it wakes.
        zone.SetActive(false);
        auto& groupObject = GameObject::Create("Door");
        member = &groupObject.AddComponent<togglertest::ManualToggler>();
        auto& group = groupObject.AddComponent<game::TogglerGroup_Qv>();
        group.toggles.emplace_back(member);
        zone.AddComponent<game::TogglerTriggerBrk_Qv>().group = group;
        zone.SetActive(true);
    }
    togglertest::ManualToggler* member = nullptr;
};

TEST_F(TogglerTriggerTest, ClosedAtCreationOpenWhileACharacterStandsInsideClosedWhenItLeaves) {
    MakeZone();
    EXPECT_EQ(member->state, 0) << "closed as soon as it is created";
    auto c = chartest::MakeCharacter({5.f, 0.f, 0.f});
    // Without this, gravity would move the character away from the height the test gives it.
    c.motion->disableGravity = true;
    StepFrame();
    EXPECT_EQ(member->state, 0);

    c.object->transform().SetPosition({0.f, 0.f, 0.f});
    StepFrame();
    EXPECT_EQ(member->state, 1);
    StepFrames(3);
    // The two callbacks come from the close at creation and the open on entry; a repeated open
    // would add a third.
    EXPECT_EQ(member->pending.size(), 2u) << "standing inside opens once";

    c.object->transform().SetPosition({5.f, 0.f, 0.f});
    StepFrame();
    EXPECT_EQ(member->state, 0);
}

TEST_F(TogglerTriggerTest, WithoutAGroupItWarnsOnceAndDoesNothing) {
    testsupport::LogCapture logs;
    auto& zone = chartest::MakeBox("Bare zone", {0.f, 2.f, 0.f}, {2.f, 2.f, 2.f}, true);
    zone.AddComponent<game::TogglerTriggerBrk_Qv>();
    auto c = chartest::MakeCharacter({0.f, 0.f, 0.f});
    c.motion->disableGravity = true;
    StepFrames(2);
    c.object->transform().SetPosition({5.f, 0.f, 0.f});
    StepFrame();
    EXPECT_EQ(logs.Count("has no toggler group"), 1);
}

}  // namespace
