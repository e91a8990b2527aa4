/*
 * Tests when trigger contacts begin, last and end, and who is told. Recorder components append a
 * line to the shared g_events from their hooks, the fixture advances the engine by fixed steps,
 * and each test compares the whole list, so order, repeats and extra events all count. Moves and
 * component changes made between steps show up in the events of the next step. The last test sends
 * no events and asks PhysicsWorld directly which colliders touch.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;
using physicstest::MakeBox;
using physicstest::MakeCharacter;
using physicstest::MakeSphere;

namespace {

// Global because the engine calls the hooks on components that hold no reference to the running
// test.
std::vector<std::string> g_events;

// Notes "<own object>:<hook>:<other object>".
class TriggerRecorder : public Component {
protected:
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }

private:
    void Note(const char* hook, Collider& other) {
        g_events.push_back(name() + ":" + hook + ":" + other.gameObject().name());
    }
};

// Inherits the recorder's hooks and adds nothing: it must still be told.
class InheritedRecorder : public TriggerRecorder {};
// Hears only where a contact begins.
class EnterOnly : public Component {
protected:
    void OnTriggerEnter(Collider& other) override {
        g_events.push_back(name() + ":enter-only:" + other.gameObject().name());
    }
};
// The dispatcher tells only the components that declare a hook.
static_assert(ComponentHooks::DeclaredTriggerHooks<Rigidbody>() == 0);
// The mask has one bit per hook, so 7 means enter, stay and exit are all declared.
static_assert(ComponentHooks::DeclaredTriggerHooks<TriggerRecorder>() == 7);
// Overrides found in a base class must count, or a subclass that adds nothing would go unheard.
static_assert(ComponentHooks::DeclaredTriggerHooks<InheritedRecorder>() == 7);
static_assert(ComponentHooks::DeclaredTriggerHooks<EnterOnly>() == 1u << ComponentHooks::kTriggerEnter);

class Triggers : public testsupport::EngineTest {
protected:
    // The list outlives each test, while GoogleTest builds a new fixture for each one, so clearing
    // it here keeps events from leaking between tests.
    Triggers() { g_events.clear(); }
    // Steps exactly one fixed step (0.02 s).
    void FixedStep() { StepFrame(0.02f); }
};

// Both objects carry a recorder, which also fixes the order within a step: the zone hears of the
// contact before the mover does.
TEST_F(Triggers, EnterStayExitFireOnceEachInOrderOnBothObjects) {
    auto& zone = MakeBox("Zone", {0.f, 0.f, 0.f}, {2.f, 2.f, 2.f}, 0, true);
    zone.gameObject().AddComponent<TriggerRecorder>();
    auto& mover = MakeSphere("Mover", {5.f, 0.f, 0.f}, 0.5f);
    mover.gameObject().AddComponent<Rigidbody>();
    mover.gameObject().AddComponent<TriggerRecorder>();
    FixedStep();
    EXPECT_TRUE(g_events.empty());

    mover.transform().SetPosition({0.f, 0.f, 0.f});  // moved by code
    // The first step after the move reports enter and the second reports stay.
    FixedStep();
    FixedStep();
    mover.transform().SetPosition({5.f, 0.f, 0.f});
    FixedStep();
    // By now exit has been reported; this further step shows that it is not repeated.
    FixedStep();
    EXPECT_EQ(g_events, (std::vector<std::string>{"Zone:enter:Mover", "Mover:enter:Zone", "Zone:stay:Mover",
                                                  "Mover:stay:Zone", "Zone:exit:Mover", "Mover:exit:Zone"}));
}

TEST_F(Triggers, OnlyTheComponentsThatDeclareAHookHearIt) {
    auto& zone = MakeBox("Zone", {0.f, 0.f, 0.f}, {2.f, 2.f, 2.f}, 0, true);
    zone.gameObject().AddComponent<EnterOnly>();
    auto& mover = MakeSphere("Mover", {0.f, 0.f, 0.f}, 0.5f);
    mover.gameObject().AddComponent<Rigidbody>();
    mover.gameObject().AddComponent<InheritedRecorder>();
    FixedStep();
    // The contact began a step earlier, so this recorder gets stay and exit but no enter of its
    // own.
    zone.gameObject().AddComponent<TriggerRecorder>();  // joins a contact under way
    FixedStep();
    mover.transform().SetPosition({5.f, 0.f, 0.f});
    FixedStep();
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"Zone:enter-only:Mover", "Mover:enter:Zone", "Zone:stay:Mover",
                                        "Mover:stay:Zone", "Zone:exit:Mover", "Mover:exit:Zone"}));
}

// The character has no Rigidbody, yet the zone hears it come and go. Floor and zone overlap
// nothing that would add events, as the floor is solid and does not move.
TEST_F(Triggers, ACharacterControllerCountsAsAMovingBody) {
    MakeBox("Floor", {0.f, -0.5f, 0.f}, {50.f, 1.f, 50.f});
    auto& zone = MakeBox("Zone", {0.f, 1.f, 3.f}, {4.f, 2.f, 1.f}, 0, true);
    zone.gameObject().AddComponent<TriggerRecorder>();
    auto& cc = MakeCharacter({0.f, 0.f, 0.f});
    FixedStep();
    // The zone spans z = 2.5 to 3.5. This move puts the character at z = 3, inside it, and the
    // next one at z = 6, well past it. Only one step runs while it is inside, so no stay is
    // expected.
    cc.Move({0.f, 0.f, 3.f});
    FixedStep();
    cc.Move({0.f, 0.f, 3.f});
    FixedStep();
    EXPECT_EQ(g_events, (std::vector<std::string>{"Zone:enter:Character", "Zone:exit:Character"}));
}

// Zone and rock overlap from the start and both listen, but neither has a Rigidbody or a
// CharacterController, so the pair stays silent.
TEST_F(Triggers, StaticCollidersNeverReportContacts) {
    auto& zone = MakeBox("Zone", {0.f, 0.f, 0.f}, {2.f, 2.f, 2.f}, 0, true);
    zone.gameObject().AddComponent<TriggerRecorder>();
    MakeSphere("Rock", {0.f, 0.f, 0.f}, 0.5f).gameObject().AddComponent<TriggerRecorder>();
    FixedStep();
    FixedStep();
    EXPECT_TRUE(g_events.empty());
}

// Two silent pairs share the scene: the body with the wall, both solid, and the body with the
// zone, whose layers are set to ignore each other.
TEST_F(Triggers, SolidPairsAndIgnoredLayersReportNothing) {
    MakeBox("Wall", {0.f, 0.f, 0.f}, {2.f, 2.f, 2.f}).gameObject().AddComponent<TriggerRecorder>();
    auto& body = MakeSphere("Body", {0.f, 0.f, 0.f}, 0.5f, 10);
    body.gameObject().AddComponent<Rigidbody>();
    auto& zone = MakeBox("Zone", {0.f, 0.f, 0.f}, {2.f, 2.f, 2.f}, 11, true);
    zone.gameObject().AddComponent<TriggerRecorder>();
    Physics::IgnoreLayerCollision(10, 11);
    FixedStep();
    // Lifting the rule is enough for the overlap to be reported as a new contact on the next step,
    // without the test moving anything.
    Physics::IgnoreLayerCollision(10, 11, false);
    EXPECT_TRUE(g_events.empty());
    FixedStep();
    EXPECT_EQ(g_events, (std::vector<std::string>{"Zone:enter:Body"}));
}

// A collider in the world becomes a moving body, and stops being one, as Rigidbodies come and go above it.
TEST_F(Triggers, ContactsFollowAColliderBecomingAndLeavingABody) {
    auto& zone = MakeBox("Zone", {0.f, 0.f, 0.f}, {2.f, 2.f, 2.f}, 0, true);
    zone.gameObject().AddComponent<TriggerRecorder>();
    auto& mover = MakeSphere("Mover", {0.f, 0.f, 0.f}, 0.5f);
    auto& holder = GameObject::Create("Holder");
    FixedStep();
    EXPECT_TRUE(g_events.empty());  // static so far

    // The mover never gets a Rigidbody itself; it counts as a moving body only while its parent
    // has one. Each change below is followed by one step, so enter and exit alternate with no stay
    // between them.
    mover.transform().SetParent(holder.transform());
    auto& rigidbody = holder.AddComponent<Rigidbody>();
    FixedStep();
    mover.transform().SetParent(nullptr);
    FixedStep();
    mover.transform().SetParent(holder.transform());
    FixedStep();
    Destroy(rigidbody);
    // Destroy takes effect at the end of a frame. This 1 ms frame completes it without reaching a
    // fixed step, so the next step is the first to see the mover without a body.
    StepFrame(0.001f);
    FixedStep();
    EXPECT_EQ(g_events, (std::vector<std::string>{"Zone:enter:Mover", "Zone:exit:Mover", "Zone:enter:Mover",
                                                  "Zone:exit:Mover"}));
}

TEST_F(Triggers, DisablingAColliderEndsTheContact) {
    auto& zone = MakeBox("Zone", {0.f, 0.f, 0.f}, {2.f, 2.f, 2.f}, 0, true);
    zone.gameObject().AddComponent<TriggerRecorder>();
    auto& mover = MakeSphere("Mover", {0.f, 0.f, 0.f}, 0.5f);
    mover.gameObject().AddComponent<Rigidbody>();
    FixedStep();
    mover.SetEnabled(false);
    // The disabled collider still exists, so the zone is told of its exit. The second step shows
    // that this happens once.
    FixedStep();
    FixedStep();
    EXPECT_EQ(g_events, (std::vector<std::string>{"Zone:enter:Mover", "Zone:exit:Mover"}));
}

TEST_F(Triggers, ADestroyedBodyEndsTheContactSilently) {
    auto& zone = MakeBox("Zone", {0.f, 0.f, 0.f}, {2.f, 2.f, 2.f}, 0, true);
    zone.gameObject().AddComponent<TriggerRecorder>();
    auto& mover = MakeSphere("Mover", {0.f, 0.f, 0.f}, 0.5f);
    mover.gameObject().AddComponent<Rigidbody>();
    FixedStep();
    // Unlike disabling, destroying the object brings no exit, so a listener that counts what is
    // inside cannot rely on each enter being matched by an exit.
    Destroy(mover.gameObject());
    StepFrame(0.001f);  // destroyed at the end of this frame, no fixed step inside it
    FixedStep();
    EXPECT_EQ(g_events, (std::vector<std::string>{"Zone:enter:Mover"}));
}

// Touch tests compare the shapes' cores with their margins (a box's edges come out rounded by its 4 cm
// margin); these placements sit just inside and just outside the surfaces, and deep inside, where the
// shapes interpenetrate.
TEST_F(Triggers, TouchingFollowsTheShapesSurfaces) {
    // The box reaches 1 m from its centre and the sphere's radius is 0.5, so face contact ends at
    // 1.5. Turned by 45 degrees, the box's core edge lies at 0.96 * 1.414 = 1.358; adding the 0.04
    // margin and the radius gives about 1.898, between 1.85 and 1.95. The capsule reaches 1 m down
    // to a top at 1, so its limit is 2.
    struct Case {
        const char* what;
        Vector3 at;
        float zoneTurn;  // degrees about y
        bool capsule;
        bool touching;
    };
    const Case cases[] = {
        {"sphere against a face", {1.49f, 0.f, 0.f}, 0.f, false, true},
        {"sphere clear of a face", {1.51f, 0.f, 0.f}, 0.f, false, false},
        {"sphere deep inside", {0.1f, 0.f, 0.f}, 0.f, false, true},
        {"sphere against a turned box's edge", {1.85f, 0.f, 0.f}, 45.f, false, true},
        {"sphere clear of a turned box's edge", {1.95f, 0.f, 0.f}, 45.f, false, false},
        {"capsule end against the top", {0.f, 1.99f, 0.f}, 0.f, true, true},
        {"capsule end clear of the top", {0.f, 2.01f, 0.f}, 0.f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& zone = MakeBox("Zone", {0.f, 0.f, 0.f}, {2.f, 2.f, 2.f}, 0, true,
                             Quaternion::Euler(0.f, c.zoneTurn, 0.f));
        Collider* body = nullptr;
        if (c.capsule) {
            auto& go = GameObject::Create("Body");
            go.transform().SetPosition(c.at);
            auto& capsule = go.AddComponent<CapsuleCollider>();
            capsule.SetRadius(0.5f);
            capsule.SetHeight(2.f);  // its lower end 1 m under its centre
            body = &capsule;
        } else {
            body = &MakeSphere("Body", c.at, 0.5f);
        }
        auto& world = Runtime::Current().Service<PhysicsWorld>();
        // No step runs in this loop, so the poses just set have to be pushed into the world before
        // it is queried.
        world.SyncTransforms();
        EXPECT_EQ(world.Touching(*body, {}),
                  c.touching ? std::vector<Collider*>{&zone} : std::vector<Collider*>{});
        // Removal has to be immediate: no frame runs between cases, so a deferred Destroy would
        // leave this zone in place for the next case to touch.
        DestroyImmediate(zone.gameObject());
        DestroyImmediate(body->gameObject());
    }
}

}  // namespace
