/*
 * Puts a character into and out of boxes and records the stay, enter and exit calls that reach the
 * touched object, or the events raised by the trigger itself. Recorder turns each call into a
 * string of object name and event in the fixture's log, so a comparison covers the order as well
 * as the calls. Events arrive while frames are stepped, and tests clear the log between steps to
 * see only what the next ones add.
 */
#include "character_template/Scripts/Trigger/CharacterControllerTriggerQx.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character_template/Scripts/Trigger/ICharacterEnterTriggerQx.h"
#include "character_template/Scripts/Trigger/ICharacterExitTriggerQx.h"
#include "character_template/Scripts/Trigger/ICharacterStayTriggerQx.h"
#include "tests/character_template/CharacterTestSupport.h"

using namespace engine;
using namespace SimpleCharacter;
using chartest::MakeBox;
using chartest::MakeCharacter;

namespace {

// The handlers write through log without a check, so it has to be set before the first frame with
// an overlap; MakeZone does so right after adding the component. The vector belongs to the fixture
// and is shared by its recorders.
class Recorder : public Component,
                 public ICharacterEnterTriggerQx,
                 public ICharacterStayTriggerQx,
                 public ICharacterExitTriggerQx {
public:
    std::vector<std::string>* log = nullptr;
    void OnCharacterEnter(CharacterController&) override { log->push_back(name() + ":enter"); }
    void OnCharacterStay(CharacterController&) override { log->push_back(name() + ":stay"); }
    void OnCharacterExit(CharacterController&) override { log->push_back(name() + ":exit"); }
};

class CharacterControllerTriggerQxTest : public chartest::CharacterTest {
protected:
    // A trigger volume around the point (0, 1, 0), where the character's upper half overlaps it.
    GameObject& MakeZone(const std::string& name, Vector3 center = {0.f, 2.f, 0.f}) {
        // With the default centre the box spans y = 1 to 3, clear of the feet of a character
        // placed at y = 0.
        auto& zone = MakeBox(name, center, {2.f, 2.f, 2.f}, true);
        zone.AddComponent<Recorder>().log = &log;
        return zone;
    }
    // A character held in the air (no gravity), so only the tests move it.
    chartest::Character MakeHovering(Vector3 feet) {
        auto c = MakeCharacter(feet);
        c.motion->disableGravity = true;
        return c;
    }
    std::vector<std::string> log;
};

TEST_F(CharacterControllerTriggerQxTest, StayComesBeforeEnterAndEachEventOnce) {
    MakeZone("zone");
    auto c = MakeHovering({0.f, 0.f, 0.f});
    StepFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"zone:stay", "zone:enter"}));
    log.clear();
    StepFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"zone:stay", "zone:stay"}));
    log.clear();
    c.object->transform().SetPosition({10.f, 0.f, 0.f});
    // Two frames but one exit: once the collider has been reported as left, the second frame has
    // nothing more to say about it.
    StepFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"zone:exit"}));
}

TEST_F(CharacterControllerTriggerQxTest, OverlapSitsHalfAHeightUpUnlessConfiguredOtherwise) {
    // The zone is 2 high and so spans y = -1.6 to 0.4; the overlap volume, raised by half a
    // height, passes above it.
    MakeZone("ground", {0.f, -0.6f, 0.f});  // top 0.4 below the feet
    auto c = MakeHovering({0.f, 0.f, 0.f});
    StepFrames(2);
    EXPECT_TRUE(log.empty());
    c.trigger->heightShift = 0.f;  // centred on the capsule, its lower end-sphere reaches below the feet
    StepFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"ground:stay", "ground:enter"}));
}

TEST_F(CharacterControllerTriggerQxTest, DisablingTheTouchedColliderExitsAtTheNextPass) {
    auto& zone = MakeZone("zone");
    MakeHovering({0.f, 0.f, 0.f});
    StepFrame();
    log.clear();
    // Only the collider goes off. The object and its Recorder live on, which is why the exit can
    // still be delivered.
    zone.GetComponent<BoxCollider>()->SetEnabled(false);
    StepFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"zone:exit"}));
}

TEST_F(CharacterControllerTriggerQxTest, DisabledCapsuleGetsNoStayOrEnterButStillTheExit) {
    MakeZone("zone");
    auto c = MakeHovering({0.f, 0.f, 0.f});
    StepFrame();
    log.clear();
    c.capsule->SetEnabled(false);
    // With the capsule off, the touched collider is neither reported again nor dropped, so the log
    // stays empty until the character moves away and the exit comes.
    StepFrames(3);
    EXPECT_TRUE(log.empty());
    c.object->transform().SetPosition({10.f, 0.f, 0.f});
    StepFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"zone:exit"}));
}

TEST_F(CharacterControllerTriggerQxTest, DestroyedObjectGetsNoExit) {
    auto& zone = MakeZone("zone");
    MakeHovering({0.f, 0.f, 0.f});
    StepFrame();
    log.clear();
    Destroy(zone);
    StepFrame();  // still there until the frame ends
    // Discards what the zone logged in its last frame, so the final check covers only the frames
    // after it is gone.
    log.clear();
    StepFrames(2);
    EXPECT_TRUE(log.empty());
}

TEST_F(CharacterControllerTriggerQxTest, SeveralCollidersOfOneObjectCallOncePerCollider) {
    auto& zone = MakeZone("zone");
    // Colliders are tracked one by one, not per object: each gives its own stay and enter pair,
    // one pair after the other, and later its own exit.
    auto& second = zone.AddComponent<BoxCollider>();
    second.isTrigger = true;
    second.SetSize({1.f, 1.f, 1.f});
    auto c = MakeHovering({0.f, 0.f, 0.f});
    StepFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"zone:stay", "zone:enter", "zone:stay", "zone:enter"}));
    log.clear();
    c.object->transform().SetPosition({10.f, 0.f, 0.f});
    StepFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"zone:exit", "zone:exit"}));
}

TEST_F(CharacterControllerTriggerQxTest, EventsNameTheTouchedObject) {
    auto& zone = MakeZone("zone");
    auto c = MakeHovering({0.f, 0.f, 0.f});
    // Declared before the three subscriptions whose callbacks write to it, so it is destroyed
    // after them.
    std::vector<std::string> events;
    auto a = c.trigger->OnEnter.Subscribe([&](GameObject& go) { events.push_back("enter " + go.name()); });
    auto b = c.trigger->OnStay.Subscribe([&](GameObject& go) { events.push_back("stay " + go.name()); });
    auto e = c.trigger->OnExit.Subscribe([&](GameObject& go) { events.push_back("exit " + go.name()); });
    StepFrame();
    c.object->transform().SetPosition({10.f, 0.f, 0.f});
    StepFrame();
    EXPECT_EQ(events, (std::vector<std::string>{"stay zone", "enter zone", "exit zone"}));
    EXPECT_TRUE(c.trigger->stayingColliders().empty());
    (void)zone;
}

}  // namespace
