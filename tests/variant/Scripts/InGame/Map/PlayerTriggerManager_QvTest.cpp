/*
 * Drives the trigger manager frame by frame and compares what the components on touched boxes are
 * told with an expected sequence. The fixture builds a player whose CheckDriver calls Check in its
 * update, so stepping one frame also performs one check. Recorder components write their callbacks
 * to one shared log, which Take empties, so an expectation covers only the frames since the
 * previous Take. The usual round is to place a box, step, read the log, move the player away and
 * step again. Later tests put area, group and toggler components in the recorder's place.
 */
#include "variant/Scripts/InGame/Map/PlayerTriggerManager_Qv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/BaseToggler_Qv.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/TogglerGroup_Qv.h"
#include "tests/variant/VariantCharacterSupport.h"
#include "variant/Scripts/InGame/Map/GroupPlayerTriggerArea_Qv.h"
#include "variant/Scripts/InGame/Map/IPlayerEnterTrigger_Qv.h"
#include "variant/Scripts/InGame/Map/IPlayerExitTrigger_Qv.h"
#include "variant/Scripts/InGame/Map/IPlayerStayTrigger_Qv.h"
#include "variant/Scripts/InGame/Map/PlayerTriggerArea_Qv.h"
#include "variant/Scripts/InGame/Map/TogglerTrigger_Qv.h"

using namespace engine;
using namespace variant;
using varianttest::MakeBox;

namespace {

using Log = std::vector<std::string>;

// Implements all three trigger interfaces and writes the object's name with the kind of call, so
// one log shows both the calls and their order. log has to be set before the first check that
// touches the object, since the callbacks use it without testing for null.
class Recorder : public Component,
                 public IPlayerEnterTrigger_Qv,
                 public IPlayerStayTrigger_Qv,
                 public IPlayerExitTrigger_Qv {
public:
    Log* log = nullptr;
    void OnPlayerEnter(Player_Qv&) override { log->push_back(name() + ":enter"); }
    void OnPlayerStay(Player_Qv&) override { log->push_back(name() + ":stay"); }
    void OnPlayerExit(Player_Qv&) override { log->push_back(name() + ":exit"); }
};

// The smallest concrete interactable. Its overrides do nothing because the test asks only which
// object is offered and never interacts with it.
class Lever : public InteractableObject_Qv {
public:
    void BeInteract(Player_Qv&) override {}
    void Init(bool) override {}
};

// Checks once a frame, as the player's update does.
class CheckDriver : public Component {
public:
    Ref<PlayerTriggerManager_Qv> manager;

protected:
    void Update() override {
        if (manager) manager->Check();
    }
};

// The player is a capsule 2 high with its feet at the origin; the manager looks from its centre up.
class PlayerTriggerManager_QvTest : public testsupport::EngineTest {
protected:
    // The capsule's centre at y = 1 puts the feet at the object's origin, so positions given to
    // MovePlayer are feet positions. The manager's player and controller are wired by hand, and
    // one test takes the player away again to see what happens without it.
    PlayerTriggerManager_QvTest() {
        auto& go = GameObject::Create("Player");
        go.SetTag("Player");
        player = &go;
        capsule = &go.AddComponent<CharacterController>();
        capsule->center = {0.f, 1.f, 0.f};
        playerComponent = &go.AddComponent<Player_Qv>();
        manager = &go.AddComponent<PlayerTriggerManager_Qv>();
        manager->player = playerComponent;
        manager->controller = capsule;
        go.AddComponent<CheckDriver>().manager = manager;
    }
    // A trigger box around (0, 2, 0), where the player's overlap reaches it.
    GameObject& MakeZone(const std::string& name, Vector3 center = {0.f, 2.f, 0.f}) {
        auto& zone = MakeBox(name, center, {2.f, 2.f, 2.f}, true);
        zone.AddComponent<Recorder>().log = &log;
        return zone;
    }
    void MovePlayer(Vector3 feet) { player->transform().SetPosition(feet); }
    // Hands over the entries and leaves the log empty. Called without using the result, it
    // discards the arrival calls so that the next expectation starts from nothing.
    Log Take() { return std::exchange(log, {}); }

    GameObject* player = nullptr;
    CharacterController* capsule = nullptr;
    Player_Qv* playerComponent = nullptr;
    PlayerTriggerManager_Qv* manager = nullptr;
    Log log;
};

// The arrival frame brings stay and then enter, and later frames bring stay alone, one for each
// check. Leaving brings a single exit without a stay, then silence. Coming back gives stay and
// enter again, so the exit also makes the manager forget the contact.
TEST_F(PlayerTriggerManager_QvTest, StayBeforeEnterOnArrivalAndExitTheFrameAfterLeaving) {
    MakeZone("zone");
    StepFrame();
    EXPECT_EQ(Take(), (Log{"zone:stay", "zone:enter"}));
    StepFrames(2);
    EXPECT_EQ(Take(), (Log{"zone:stay", "zone:stay"}));
    MovePlayer({10.f, 0.f, 0.f});
    StepFrame();
    EXPECT_EQ(Take(), (Log{"zone:exit"}));
    StepFrames(2);
    EXPECT_TRUE(Take().empty());
    MovePlayer({0.f, 0.f, 0.f});
    StepFrame();
    EXPECT_EQ(Take(), (Log{"zone:stay", "zone:enter"}));
}

TEST_F(PlayerTriggerManager_QvTest, TheGroundUnderTheFeetIsOutOfReach) {
    MakeZone("ground", {0.f, -0.6f, 0.f});  // top 0.4 below the feet
    StepFrames(2);
    EXPECT_TRUE(Take().empty());
}

// The zone is destroyed while it is touched. The loop rules out an exit but lets a stay pass,
// because the object may still be told of the player until the frame of its destruction ends.
TEST_F(PlayerTriggerManager_QvTest, ADestroyedObjectGetsNoExit) {
    auto& zone = MakeZone("zone");
    StepFrame();
    Take();
    Destroy(zone);
    StepFrames(3);
    for (const std::string& line : Take()) EXPECT_NE(line, "zone:exit");
}

// Both recorders sit on one object and write identical entries, so only the number of entries
// shows how many were called. The object outlives the destroyed component, which means that the
// manager has to notice the loss for the component and not just for its object.
TEST_F(PlayerTriggerManager_QvTest, AnImplementerDestroyedOnALivingObjectIsNotCalled) {
    auto& zone = MakeZone("zone");
    auto& other = zone.AddComponent<Recorder>();
    other.log = &log;
    StepFrame();
    Take();
    Destroy(*zone.GetComponent<Recorder>());
    StepFrame();
    EXPECT_EQ(Take(), (Log{"zone:stay", "zone:stay"}));  // both, until the frame ends
    MovePlayer({10.f, 0.f, 0.f});
    StepFrame();
    EXPECT_EQ(Take(), (Log{"zone:exit"}));  // the remaining one
}

// Disabling the player component mutes the stays, but the contact is still tracked. That is why
// enabling it inside gives no second enter, and why leaving while disabled still gives the exit;
// without it, whatever was switched on at enter would stay on.
TEST_F(PlayerTriggerManager_QvTest, ADisabledPlayerIsToldNothingButStillExits) {
    MakeZone("zone");
    StepFrame();
    Take();
    playerComponent->SetEnabled(false);
    StepFrames(3);
    EXPECT_TRUE(Take().empty());
    playerComponent->SetEnabled(true);  // enabled again inside: no second enter
    StepFrame();
    EXPECT_EQ(Take(), (Log{"zone:stay"}));
    playerComponent->SetEnabled(false);
    MovePlayer({10.f, 0.f, 0.f});
    StepFrame();
    EXPECT_EQ(Take(), (Log{"zone:exit"}));
}

// Contacts are kept by collider, so two triggers on one object take the recorder through two full
// cycles. The order shows that one collider is finished, stay then enter, before the next is
// begun. An implementer that must react once for its object has to count for itself.
TEST_F(PlayerTriggerManager_QvTest, EachColliderOfAnObjectCountsOnItsOwn) {
    auto& zone = MakeZone("zone");
    auto& second = zone.AddComponent<BoxCollider>();
    second.isTrigger = true;
    StepFrame();
    EXPECT_EQ(Take(), (Log{"zone:stay", "zone:enter", "zone:stay", "zone:enter"}));
    MovePlayer({10.f, 0.f, 0.f});
    StepFrame();
    EXPECT_EQ(Take(), (Log{"zone:exit", "zone:exit"}));
}

TEST_F(PlayerTriggerManager_QvTest, TheFirstTouchedInteractableThatMayBeActedOnIsOffered) {
    auto& first = MakeBox("First", {0.f, 1.f, 0.3f}, {0.5f, 0.5f, 0.5f}, true);
    auto& second = MakeBox("Second", {0.f, 1.f, -0.3f}, {0.5f, 0.5f, 0.5f}, true);
    first.AddComponent<Lever>();
    auto& wanted = second.AddComponent<Lever>();
    // Both levers are touched and listed, but only this one is switched on. Being touched is
    // therefore not enough to be offered, and the getter has to pass over the other one.
    wanted.SetInteractable(true);
    EXPECT_EQ(manager->GetInteractableObject(), nullptr);
    StepFrame();
    EXPECT_TRUE(manager->HasInteractableObject());
    EXPECT_EQ(manager->interactableObjects.size(), 2u);
    EXPECT_EQ(manager->GetInteractableObject(), &wanted);
    MovePlayer({10.f, 0.f, 0.f});
    StepFrame();
    EXPECT_FALSE(manager->HasInteractableObject());
}

TEST_F(PlayerTriggerManager_QvTest, WithoutItsPlayerItWarnsOnceAndTellsNobody) {
    MakeZone("zone");
    manager->player = nullptr;
    // Created before the first step so that it sees the warning. Three frames run a check each,
    // yet the message is counted once.
    testsupport::LogCapture capture;
    StepFrames(3);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(capture.Count("nothing is told of the player"), 1);
}

// Two areas side by side that overlap in the middle; the group's events are logged.
TEST_F(PlayerTriggerManager_QvTest, AGroupOfAreasIsEnteredWithTheFirstAndLeftWithTheLast) {
    auto& left =
        MakeBox("Left", {-1.f, 2.f, 0.f}, {2.f, 2.f, 2.f}, true).AddComponent<PlayerTriggerArea_Qv>();
    auto& right =
        MakeBox("Right", {1.f, 2.f, 0.f}, {2.f, 2.f, 2.f}, true).AddComponent<PlayerTriggerArea_Qv>();
    // The group works by the number of occupied areas. Going from 0 to 1 raises enter, 1 to 2 and
    // 2 to 1 are silent, and 1 to 0 raises exit.
    auto& group = GameObject::Create("Group").AddComponent<GroupPlayerTriggerArea_Qv>();
    group.areas = {left, right};
    auto in = group.OnPlayerEnterGroup.Subscribe([&](Player_Qv&) { log.push_back("group:enter"); });
    auto out = group.OnPlayerExitGroup.Subscribe([&](Player_Qv&) { log.push_back("group:exit"); });
    MovePlayer({-2.5f, 0.f, 0.f});  // in the left one only
    StepFrame();
    EXPECT_EQ(Take(), (Log{"group:enter"}));
    EXPECT_EQ(left.stayingPlayer(), playerComponent);
    MovePlayer({0.f, 0.f, 0.f});  // in both
    StepFrame();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(group.count, 2);
    MovePlayer({2.5f, 0.f, 0.f});  // in the right one only
    StepFrame();
    EXPECT_TRUE(Take().empty());
    // The left area has let go of the player although the group stayed silent, so the silence
    // comes from the group's count and not from a missed exit.
    EXPECT_EQ(left.stayingPlayer(), nullptr);
    MovePlayer({10.f, 0.f, 0.f});
    StepFrame();
    EXPECT_EQ(Take(), (Log{"group:exit"}));
    EXPECT_EQ(group.count, 0);
}

// Records each requested state whichever way it comes, through SetState or through Open and Close.
// A given finish callback runs at once, so a caller that waits for the end of the movement is not
// held up.
class StateToggler : public game::BaseToggler_Qv {
public:
    std::vector<bool> states;
    void SetState(bool isOpen) override { states.push_back(isOpen); }
    void Open(Finish finish) override {
        states.push_back(true);
        if (finish) finish();
    }
    void Close(Finish finish) override {
        states.push_back(false);
        if (finish) finish();
    }
};

TEST_F(PlayerTriggerManager_QvTest, ATogglerTriggerIsClosedAtFirstAndOpenWhileThePlayerIsIn) {
    // Starts far away, so that the first recorded state comes from the zone waking up and not from
    // the player standing in it.
    MovePlayer({10.f, 0.f, 0.f});
    auto& doorObject = GameObject::Create("Door");
    auto& toggler = doorObject.AddComponent<StateToggler>();
    auto& group = doorObject.AddComponent<game::TogglerGroup_Qv>();
    group.toggles = {toggler};
    auto& zone = MakeBox("DoorZone", {0.f, 2.f, 0.f}, {2.f, 2.f, 2.f}, true);
    // The zone sleeps while the trigger is added and its group assigned, so the trigger wakes with
    // the group in place. The closed state is expected right after waking, before a frame has run.
    zone.SetActive(false);
    zone.AddComponent<TogglerTrigger_Qv>().group = group;
    zone.SetActive(true);
    EXPECT_EQ(toggler.states, (std::vector<bool>{false}));
    MovePlayer({0.f, 0.f, 0.f});
    // Three frames inside add just one true: the group opens on entering and not again with each
    // stay.
    StepFrames(3);
    EXPECT_EQ(toggler.states, (std::vector<bool>{false, true}));
    MovePlayer({10.f, 0.f, 0.f});
    StepFrame();
    EXPECT_EQ(toggler.states, (std::vector<bool>{false, true, false}));
}

}  // namespace
