/*
 * Puts a player on a moving deck and checks who carries him. While he is inside the ride volume
 * his transform is a child of the deck, so he moves with it. On leaving he is handed to the
 * gameplay manager's transform, or to the scene root when there is no manager. Objects without the
 * player's tag are left alone.
 */
#include "variant/Scripts/InGame/Map/MovingZone_Qv.h"

#include <gtest/gtest.h>

#include "tests/variant/VariantCharacterSupport.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
#include "variant/Scripts/InGame/Map/MoveObject_Qv.h"

using namespace engine;
using namespace variant;
using varianttest::MakeBox;
using varianttest::MakeMover;
using varianttest::Mover;

namespace {

// A deck 4 wide whose top is at y = 0, going 6 along +x in 3 s and back, with the ride volume over it
// and the player standing in its middle; no floor under it.
class MovingZone_QvTest : public testsupport::EngineTest {
protected:
    MovingZone_QvTest() {
        manager = &GameObject::Create("GameplayManager").AddComponent<GameplayManager_Qv>();
        auto& from = GameObject::Create("From");
        // The deck is 0.25 thick, so a centre at -0.125 puts its top at y = 0, where the player's
        // feet are.
        from.transform().SetPosition({0.f, -0.125f, 0.f});
        auto& to = GameObject::Create("To");
        to.transform().SetPosition({6.f, -0.125f, 0.f});
        deck = &MakeBox("Deck", {0.f, -0.125f, 0.f}, {4.f, 0.25f, 4.f});
        auto& mover = deck->AddComponent<MoveObject_Qv>();
        mover.points = {from.transform(), to.transform()};
        mover.timeMove = 3.f;
        // Centred at 0.8 and 1.6 high, the volume reaches from the deck's top to y = 1.6. It hangs
        // under the deck and so travels with it.
        auto& volume = MakeBox("RideZone", {0.f, 0.8f, 0.f}, {4.f, 1.6f, 4.f}, true);
        volume.transform().SetParent(deck->transform(), true);
        zone = &volume.AddComponent<MovingZone_Qv>();
        zone->moveTransform = deck->transform();
        player = MakeMover({0.f, 0.f, 0.f});
        player.object->SetTag("Player");
    }
    Transform* Parent() const { return player.object->transform().parent(); }

    GameplayManager_Qv* manager = nullptr;
    GameObject* deck = nullptr;
    MovingZone_Qv* zone = nullptr;
    Mover player;
};

TEST_F(MovingZone_QvTest, CarriesAStandingPlayerAndLetsHimGoWhenHeJumpsOff) {
    StepSeconds(0.2);
    ASSERT_EQ(Parent(), &deck->transform());
    EXPECT_EQ(&zone->Main(), &deck->transform());
    // The deck covers 6 units in 3 s, or 2 a second, so after about 1.2 s it is well past the 1.5
    // asked for below.
    StepSeconds(1.0);
    EXPECT_TRUE(player.mover->isGrounded);
    EXPECT_GT(player.feet().x, 1.5f);  // carried along
    EXPECT_NEAR(player.feet().x, deck->transform().position().x, 0.05f);

    player.mover->Jump(12.f);
    ASSERT_TRUE(StepUntil([&] { return Parent() == &manager->transform(); }, 1.0));
    const float x = player.feet().x;
    // At 2 units a second the deck moves about 0.6 in this time, enough for the 0.5 below, while
    // the player in the air keeps his x.
    StepSeconds(0.3);
    EXPECT_NEAR(player.feet().x, x, 0.01f);  // the deck goes on without him
    EXPECT_GT(std::abs(deck->transform().position().x - x), 0.5f);
}

TEST_F(MovingZone_QvTest, WithoutAGameplayManagerTheSceneRootTakesHim) {
    StepSeconds(0.2);
    ASSERT_EQ(Parent(), &deck->transform());
    // The manager has to be gone before the player leaves, since the new parent is chosen at that
    // moment. The frame lets the destruction take effect.
    Destroy(manager->gameObject());
    StepFrame();
    player.object->transform().SetPosition({30.f, 5.f, 0.f});
    StepSeconds(0.1);
    EXPECT_EQ(Parent(), nullptr);
}

TEST_F(MovingZone_QvTest, OnlyThePlayerRides) {
    // The crate is built just as the player is and stands within the 4 by 4 deck, so the tag is
    // the only thing that can keep it from riding.
    Mover crate = MakeMover({1.f, 0.f, 1.f});
    crate.object->SetTag("Untagged");
    StepSeconds(0.5);
    EXPECT_EQ(crate.object->transform().parent(), nullptr);
}

}  // namespace
