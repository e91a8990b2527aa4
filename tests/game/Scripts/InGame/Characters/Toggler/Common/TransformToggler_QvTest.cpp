/*
 * Checks the toggler that tweens a transform between a closed and an open pose. The fixture steps
 * time in fixed tenths of a second, so a pose can be compared at the middle and at the end of a
 * tween. The tests cover the jump without animation, the replacement of a running tween by a new
 * call, and the stopping of tweens by id or by destroying the toggler.
 */
#include "game/Scripts/InGame/Characters/Toggler/Common/TransformToggler_Qv.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

using namespace game;
using engine::Vector3;

namespace {

class TransformToggler : public testsupport::EngineTest {
protected:
    static constexpr float kStep = 0.1f;

    TransformToggler_Qv& Make(const char* name) {
        auto& t = engine::GameObject::Create(name).AddComponent<TransformToggler_Qv>();
        t.main = &t.transform();
        t.timeOpen = 1.f;
        // The open pose is position, Euler angles and scale. The closed pose keeps its defaults,
        // which the tests expect to be the origin and scale 1.
        t.openConfig = {{0.f, 2.f, 0.f}, {0.f, 90.f, 0.f}, {2.f, 2.f, 2.f}};
        return t;
    }
    void Seconds(double s) { StepSeconds(s, kStep); }

    TransformToggler_Qv& door = Make("Door");
    int finished = 0;
    BaseToggler_Qv::Finish Count() {
        return [this] { ++finished; };
    }
};

TEST_F(TransformToggler, OpenTweensMainToTheOpenPoseAndFinishesAtTheEnd) {
    door.Open(Count());
    Seconds(0.5);
    // Halfway through the one-second tween, height 0 to 2 has reached 1 and scale 1 to 2 has
    // reached 1.5.
    EXPECT_NEAR(door.transform().localPosition().y, 1.f, 1e-3f);
    EXPECT_NEAR(door.transform().localScale().x, 1.5f, 1e-3f);
    EXPECT_EQ(finished, 0);
    Seconds(0.5);
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(door.transform().localPosition().y, 2.f, 1e-4f);
    EXPECT_NEAR(door.transform().localEulerAngles().y, 90.f, 1e-2f);
    EXPECT_NEAR(door.transform().localScale().z, 2.f, 1e-4f);
}

TEST_F(TransformToggler, SetStateJumpsAndTheNextCloseAnimatesFromThere) {
    door.SetState(true);
    EXPECT_EQ(door.transform().localPosition(), Vector3(0.f, 2.f, 0.f));
    door.Close(Count());
    Seconds(0.5);
    EXPECT_NEAR(door.transform().localPosition().y, 1.f, 1e-3f);
    Seconds(0.5);
    EXPECT_NEAR(door.transform().localPosition().y, 0.f, 1e-4f);
    EXPECT_NEAR(door.transform().localScale().y, 1.f, 1e-4f);
    EXPECT_EQ(finished, 1);
}

TEST_F(TransformToggler, ANewCallKillsTheLastOneSoItsFinishNeverRuns) {
    int opened = 0;
    door.Open([&opened] { ++opened; });
    Seconds(0.5);
    door.Close(Count());
    // Long enough for both the rest of the open and the whole close, so a surviving open would
    // have reported by now.
    Seconds(1.5);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(door.transform().localPosition().y, 0.f, 1e-4f);
}

TEST_F(TransformToggler, SpeedBasedReadsTheTimeAsASpeed) {
    door.setSpeedBase = true;
    door.timeOpen = 4.f;  // units per second: 2 units take half a second
    door.Open(Count());
    Seconds(0.5);
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(door.transform().localPosition().y, 2.f, 1e-4f);
}

TEST_F(TransformToggler, EachTogglerHasItsOwnTweenId) {
    TransformToggler_Qv& other = Make("Other");
    EXPECT_NE(door.toggleID(), other.toggleID());
    EXPECT_EQ(door.toggleID(), "toggle_" + std::to_string(door.GetInstanceID()));
    door.Open(Count());
    other.Open(Count());
    // Both togglers count into the same counter, so a kill that reached the other one's tweens
    // would leave it at zero.
    engine::Tweens::Kill(door.toggleID());
    Seconds(1.0);
    EXPECT_EQ(finished, 1) << "only the other one finished";
    EXPECT_NEAR(other.transform().localPosition().y, 2.f, 1e-4f);
}

TEST_F(TransformToggler, DestroyingTheTogglerStopsItsTweens) {
    engine::GameObject& panel = engine::GameObject::Create("Panel");
    // The panel is a separate object, so it outlives the toggler and its height can still be read.
    door.main = &panel.transform();
    door.Open(Count());
    Seconds(0.5);
    engine::Destroy(door);
    Seconds(1.0);
    EXPECT_EQ(finished, 0);
    // The panel was at about 1 when the toggler was destroyed; a tween still running would have
    // taken it to 2.
    EXPECT_LT(panel.transform().localPosition().y, 1.5f);
}

}  // namespace
