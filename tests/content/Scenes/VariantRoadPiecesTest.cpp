/*
 * Boots each variant world and tries the pieces placed along its road with the variant's player
 * prefab: ladder, ledge, moving platform, wind strip and teleport gate. Boot finds the root of the
 * pieces, and PlayerBefore then places a player by one of them and attaches a Pilot that drives it
 * each frame. The tests steer through the shared mover and pilot pointers, so Boot has to come
 * first and PlayerBefore second. Only the ladder test pushes the stick; in the others the player
 * moves by a jump, the piece itself or a direct placement.
 */
#include <string>

#include <gtest/gtest.h>

#include "content/Builders/VariantRoadPieces.h"
#include "content/Content.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Prefab.h"
#include "support/EngineTest.h"
#include "variant/Scripts/InGame/Characters/SimpleCharacterController_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
#include "variant/Scripts/InGame/Map/EnvironmentForce_Qv.h"
#include "variant/Scripts/InGame/Map/MoveObject_Qv.h"
#include "variant/Scripts/InGame/Map/MovingZone_Qv.h"
#include "variant/Scripts/InGame/Map/PlayerTriggerManager_Qv.h"
#include "variant/Scripts/InGame/Map/TeleportGate_Qv.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using SCharacter::SimpleCharacterController_Qv;

// Moves, checks and tells the scene objects around, once a frame, as the player does; the stick pushes
// along +z at `magnitude`.
class Pilot : public engine::Component {
public:
    engine::Ref<SimpleCharacterController_Qv> mover;
    engine::Ref<variant::PlayerTriggerManager_Qv> triggers;
    // Starts at 0, so a new player stands still until a test sets it.
    float magnitude = 0.f;

protected:
    void Update() override {
        if (triggers) triggers->Check();
        // While the player climbs, no movement or stick input is fed in, only the trigger check
        // above.
        if (!mover || mover->IsClimbing) return;
        mover->UpdateMovement();
        mover->moveMagnitude = magnitude;
        // The velocity scales with the stick: 1 gives 2 along +z and 0 gives none.
        mover->UpdateMoveVelocity(Vector3(0.f, 0.f, 2.f * magnitude));
        mover->Check();
    }
};

// Each variant world with its road pieces, tried by the variant's own player on foot.
class VariantRoadPieces : public testsupport::EngineTest, public testing::WithParamInterface<const char*> {
protected:
    VariantRoadPieces() { content::RegisterAll(); }
    void Boot() {
        runtime().Boot(GetParam());
        StepFrame();
        pieces = GameObject::Find(content::kVariantRoadPiecesName);
        // ASSERT_NE returns from the function it stands in, which is why Boot returns void.
        ASSERT_NE(pieces, nullptr);
    }
    engine::Transform& Piece(const char* path) const {
        engine::Transform* found = pieces->transform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        // A wrong path has already failed the expectation; the root is returned so that the
        // reference stays valid.
        return found ? *found : pieces->transform();
    }
    // The player standing `back` in front of the piece (towards -z), facing it.
    GameObject& PlayerBefore(const char* path, float back) {
        // Only x and z come from the piece, and the height is 0: a piece at z = -10 with back 0.75
        // puts the player at z = -10.75.
        const Vector3 at = Piece(path).position();
        GameObject* go = engine::Instantiate(engine::Prefab::Find(content::kVariantPlayerPrefab),
                                             Vector3(at.x, 0.f, at.z - back), engine::Quaternion::identity);
        EXPECT_NE(go, nullptr);
        mover = go->GetComponent<SimpleCharacterController_Qv>();
        pilot = &go->AddComponent<Pilot>();
        pilot->mover = mover;
        pilot->triggers = go->GetComponent<variant::PlayerTriggerManager_Qv>();
        StepFrames(5);  // settled on the ground
        return *go;
    }

    // Set by Boot; mover and pilot are set by PlayerBefore and point at the player it made last.
    GameObject* pieces = nullptr;
    SimpleCharacterController_Qv* mover = nullptr;
    Pilot* pilot = nullptr;
};

TEST_P(VariantRoadPieces, AreOnTheRoadAndOffTheWalkersWay) {
    testsupport::LogCapture log;
    Boot();
    EXPECT_EQ(Piece("Ladder").gameObject().layer(), content::kLadderLayer);
    EXPECT_TRUE(Piece("Blocks/Ledge").gameObject().GetComponent<engine::BoxCollider>());
    EXPECT_TRUE(Piece("MovingPlatform/Deck").gameObject().GetComponent<variant::MoveObject_Qv>());
    EXPECT_TRUE(Piece("MovingPlatform/Deck/RideZone").gameObject().GetComponent<variant::MovingZone_Qv>());
    auto* wind = Piece("WindStrip").gameObject().GetComponent<variant::EnvironmentForce_Qv>();
    ASSERT_NE(wind, nullptr);
    EXPECT_TRUE(wind->direction);
    auto* gate = Piece("TeleportGate").gameObject().GetComponent<variant::TeleportGate_Qv>();
    ASSERT_TRUE(gate && gate->pointTele);
    // The arrival point has to be within 0.5 of walkable ground, so the player can walk on from
    // where the gate puts him.
    engine::NavMeshHit hit;
    EXPECT_TRUE(
        engine::NavMesh::SamplePosition(gate->pointTele->position(), hit, 0.5f, engine::NavMesh::AllAreas));
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_P(VariantRoadPieces, TheLadderIsClimbedWithTheStickHeld) {
    Boot();
    GameObject& player = PlayerBefore("Ladder", 0.75f);
    pilot->magnitude = 1.f;
    ASSERT_TRUE(StepUntil([&] { return mover->IsClimbingLadder; }, 1.0));
    // The stick stays pushed for this second, and the height check after it shows that the climb
    // goes on once begun.
    StepSeconds(1.0);
    EXPECT_GT(player.transform().position().y, 2.f);
}

TEST_P(VariantRoadPieces, TheLedgeIsClimbedByJumpingAtItNotByWalking) {
    Boot();
    GameObject& player = PlayerBefore("Blocks/Ledge", 1.6f);
    // The pilot's magnitude is still 0, so the player stands before the ledge for half a second,
    // and this alone must not start a climb.
    StepSeconds(0.5);
    EXPECT_FALSE(mover->IsClimbing);
    mover->Jump(8.f);
    // The start of the climb is awaited before its end; waiting for the end alone would succeed at
    // once, before any climb had begun.
    ASSERT_TRUE(StepUntil([&] { return mover->IsClimbing; }, 1.0));
    ASSERT_TRUE(StepUntil([&] { return !mover->IsClimbing; }, 2.0));
    StepSeconds(0.3);
    // The player must end on top, at a height between 1.5 and 1.7.
    EXPECT_NEAR(player.transform().position().y, 1.6f, 0.1f);
    EXPECT_TRUE(mover->isGrounded);
}

TEST_P(VariantRoadPieces, ThePlatformCarriesThePlayerStandingOnIt) {
    Boot();
    engine::Transform& deck = Piece("MovingPlatform/Deck");
    GameObject& player = PlayerBefore("MovingPlatform/Deck", 0.f);
    // The deck's position is read again here because it moves during the frames PlayerBefore
    // steps; the extra 0.2 lets the player drop onto it.
    player.transform().SetPosition(deck.position() + Vector3(0.f, 0.2f, 0.f));
    StepSeconds(0.5);
    // Riding works through parenting: as a child of the deck, the player moves along with it.
    EXPECT_EQ(player.transform().parent(), &deck);
    const float from = player.transform().position().x;
    StepSeconds(1.0);
    // The distance is taken without its sign, as the deck may be travelling either way along x.
    EXPECT_GT(std::abs(player.transform().position().x - from), 1.f);
}

TEST_P(VariantRoadPieces, TheWindPushesAlongTheRoad) {
    Boot();
    GameObject& player = PlayerBefore("WindStrip", 0.f);
    // Read after the settling frames, so only the drift from here on counts; the stick is at 0 and
    // adds nothing.
    const float from = player.transform().position().x;
    StepSeconds(0.5);
    EXPECT_GT(mover->envForce.x, 1.f);
    EXPECT_GT(player.transform().position().x, from + 0.5f);
}

TEST_P(VariantRoadPieces, TheGateSendsThePlayerToItsArrival) {
    Boot();
    GameObject& managerObject = GameObject::Create("GameplayManager");
    auto& manager = managerObject.AddComponent<variant::GameplayManager_Qv>();
    // Placed 3 in front of the gate to settle there, so that the manager knows its player before
    // he is put into the gate.
    GameObject& player = PlayerBefore("TeleportGate", 3.f);
    manager.player = player.GetComponent<variant::Player_Qv>();
    const Vector3 arrival =
        Piece("TeleportGate").gameObject().GetComponent<variant::TeleportGate_Qv>()->pointTele->position();
    // The player is put straight into the gate, 1.5 below its origin, instead of walking there.
    player.transform().SetPosition(Piece("TeleportGate").position() - Vector3(0.f, 1.5f, 0.f));
    StepFrames(2);
    EXPECT_LT(Vector3::Distance(player.transform().position(), arrival), 0.3f);
}

std::string SceneName(const testing::TestParamInfo<const char*>& world) { return world.param; }
INSTANTIATE_TEST_SUITE_P(Worlds, VariantRoadPieces, testing::Values("VariantTown", "VariantHarbour"),
                         SceneName);

}  // namespace
