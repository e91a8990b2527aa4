/*
 * Moves a player into a teleport gate and checks where it ends up and how often it is sent. The
 * driver's check in each frame finds the gate's box, and the gate then acts on the player. Tests
 * set the player's position directly and step a frame to let that happen.
 */
#include "variant/Scripts/InGame/Map/TeleportGate_Qv.h"

#include <gtest/gtest.h>

#include "tests/variant/VariantCharacterSupport.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
#include "variant/Scripts/InGame/Map/PlayerTriggerManager_Qv.h"

using namespace engine;
using namespace variant;
using varianttest::MakeBox;

namespace {

// Checks once a frame, as the player's update does.
class CheckDriver : public Component {
public:
    Ref<PlayerTriggerManager_Qv> manager;

protected:
    void Update() override {
        if (manager) manager->Check();
    }
};

// A gate 2 m ahead of the player, its arrival point 20 m off facing back.
class TeleportGate_QvTest : public testsupport::EngineTest {
protected:
    TeleportGate_QvTest() {
        auto& go = GameObject::Create("Player");
        auto& capsule = go.AddComponent<CharacterController>();
        capsule.center = {0.f, 1.f, 0.f};
        player = &go.AddComponent<Player_Qv>();
        auto& triggers = go.AddComponent<PlayerTriggerManager_Qv>();
        triggers.player = player;
        triggers.controller = capsule;
        go.AddComponent<CheckDriver>().manager = triggers;
        gameplay = &GameObject::Create("GameplayManager").AddComponent<GameplayManager_Qv>();
        gameplay->player = player;
        auto& arrival = GameObject::Create("Arrival");
        arrival.transform().SetPosition({20.f, 0.f, 0.f});
        arrival.transform().SetRotation(Quaternion::Euler(0.f, 180.f, 0.f));
        gate = &MakeBox("Gate", {0.f, 1.5f, 2.f}, {2.f, 3.f, 1.f}, true).AddComponent<TeleportGate_Qv>();
        gate->pointTele = arrival.transform();
    }
    Vector3 Feet() const { return player->transform().position(); }

    Player_Qv* player = nullptr;
    GameplayManager_Qv* gameplay = nullptr;
    TeleportGate_Qv* gate = nullptr;
};

// The first frame leaves the player at the origin, out of the gate's reach. From z = 1.5 a single
// frame carries it to x = 20 and turns it to the arrival point's 180 degrees. Three further frames
// must leave the count at 1, so arriving does not set off another teleport.
TEST_F(TeleportGate_QvTest, WalkingInSendsThePlayerToItsArrivalPoint) {
    int teleports = 0;
    auto sub = player->OnTele.Subscribe([&] { ++teleports; });
    StepFrame();
    EXPECT_EQ(Feet(), Vector3::zero);
    player->transform().SetPosition({0.f, 0.f, 1.5f});
    StepFrame();
    EXPECT_EQ(Feet(), Vector3(20.f, 0.f, 0.f));
    EXPECT_NEAR(player->transform().eulerAngles().y, 180.f, 0.01f);
    StepFrames(3);
    EXPECT_EQ(teleports, 1);
}

TEST_F(TeleportGate_QvTest, AGateWithoutAnArrivalPointSaysSoOnceAndSendsNobody) {
    gate->pointTele = nullptr;
    testsupport::LogCapture log;
    player->transform().SetPosition({0.f, 0.f, 1.5f});
    StepFrame();
    // Steps out and in again, because only a second entry can show that the message is not
    // repeated. The final position is the one set by hand, so the gate moved nobody.
    player->transform().SetPosition({0.f, 0.f, -5.f});
    StepFrame();
    player->transform().SetPosition({0.f, 0.f, 1.5f});
    StepFrame();
    EXPECT_EQ(Feet(), Vector3(0.f, 0.f, 1.5f));
    EXPECT_EQ(log.Count("has no arrival point"), 1);
}

}  // namespace
