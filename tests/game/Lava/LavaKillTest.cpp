/*
 * Plays the whole chain from rising lava to its outcome: the manager lifts a zone, the zone's
 * trigger meets the player's character controller, he goes down, and the revive offer decides
 * whether he gets up on the spot or goes home. The fixture lets the opening ad pass and waits for
 * a rewarded one before it builds the lava, so the lava's cycle starts close to the start of each
 * test. After that the tests only step time and press the offer's buttons.
 */
#include <gtest/gtest.h>

#include "character_template/Scripts/Trigger/CharacterControllerTriggerQx.h"
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/services/AdMediation.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "game/GUI/ReviveGUI_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Lava/LavaKillVolume.h"
#include "game/Lava/LavaKill_Qv.h"
#include "game/Lava/LavaManager_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "support/GameDataTest.h"

namespace {
using HjExtension::GUI::GUIController;

// A player standing on a lava zone whose lava rises over him on a short cycle, with the real revive
// offer over a ready ad service.
class LavaKill : public testsupport::GameDataTest {
protected:
    LavaKill() {
        content::RegisterAll();
        AddAnalytics();
        auto& house = Add<game::WorkerHouseBrk_Qv>("House");
        house.StartPoint = &engine::GameObject::Create("StartPoint").transform();
        // Far outside the zone, which is 10 wide around the origin, so his position alone tells a
        // revive on the spot from a trip home.
        house.StartPoint->SetPosition({40.f, 0.f, 0.f});
        gameplay.PlayerHouse = house;
        player.IsAlive = true;
        player.gameObject().AddComponent<engine::CharacterController>().center = {0.f, 1.f, 0.f};
        player.gameObject().AddComponent<SimpleCharacter::CharacterControllerTriggerQx>();
        // The opening full-screen ad has to come and go first, or it could still cover the game
        // when the lava arrives. The revive then needs a rewarded ad in stock.
        EXPECT_TRUE(StepUntil(
            [&] { return ads.firstShowAOACalled && !engine::AdMediation::Get().IsShowingFullscreenAd(); },
            20.0));
        EXPECT_TRUE(StepUntil([&] { return ads.IsRewardedReady(); }));

        auto heights = std::make_shared<game::LavaData_Qv>();
        heights->minY = -3.f;
        heights->maxY = 1.f;
        engine::GameObject& go = engine::GameObject::Create("LavaZone");
        // The box is 4 tall around the zone's position. At the lowest height of -3 it reaches up
        // to -1, under the player's feet at 0; at the highest, 1, it spans -1 to 3 and takes him
        // in.
        go.AddComponent<engine::BoxCollider>().SetSize({10.f, 4.f, 10.f});
        go.GetComponent<engine::BoxCollider>()->isTrigger = true;
        go.AddComponent<game::LavaKillVolume>();
        zone = &go.AddComponent<game::LavaKill_Qv>();
        zone->data = heights;
        lava = &Add<game::LavaManager_Qv>("Lava");
        lava->lavaZones.emplace_back(zone);
        // All the weight is on the last level, which fills the zone to its top, so each cycle is
        // high enough to reach him.
        lava->levelWeights = {0.f, 0.f, 0.f, 1.f};
        lava->waitBeforeRandom = 1.f;
        lava->waitBeforeRise = 1.f;
    }
    static bool Showing(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
    // Searches again at each call and gives null while no offer exists, which Showing takes as not
    // showing.
    game::ReviveGUI_Qv* Offer() const { return engine::FindObjectOfType<game::ReviveGUI_Qv>(); }

    // These members are built in this order before the constructor body runs, which relies on all
    // three.
    publisher::AdManager& ads = AddAdManager();
    game::GameplayManagerBrk_Qv& gameplay = Add<game::GameplayManagerBrk_Qv>("Gameplay");
    game::PlayerBrk_Qv& player = Add<game::PlayerBrk_Qv>("Player");
    game::LavaKill_Qv* zone = nullptr;
    game::LavaManager_Qv* lava = nullptr;
};

TEST_F(LavaKill, RisenLavaKillsThePlayerAndAWatchedReviveEmptiesItAndStartsTheLoopOver) {
    // One second of quiet and one of countdown put the rise at 2 s, so this stops just short of
    // it.
    StepSeconds(1.9);
    EXPECT_FALSE(player.IsStunning) << "the lava is still hidden under the ground";
    EXPECT_FALSE(Showing(Offer()));
    ASSERT_TRUE(StepUntil([&] { return player.IsStunning; }, 3.0)) << "the rising lava reaches him";
    ASSERT_TRUE(StepUntil([&] { return Showing(Offer()); }, 2.0));
    EXPECT_EQ(SentEvents("kill_player"),
              (std::vector<std::string>{"speed_=5 jump=" + std::to_string(player.UpdateValueJump()) + " "}));

    Offer()->acceptButton->Press();
    ASSERT_TRUE(StepUntil([&] { return !Showing(Offer()); }, 8.0));
    EXPECT_TRUE(player.IsAlive);
    EXPECT_FALSE(player.IsStunning);
    EXPECT_FALSE(zone->gameObject().activeSelf()) << "the revive empties the lava";
    EXPECT_FLOAT_EQ(zone->transform().position().y, -3.f);
    EXPECT_NE(player.transform().position(), gameplay.PlayerHouse->StartPoint->position())
        << "revived where he fell";
    // Shorter than the 2 s of waiting in a fresh cycle; a cycle that had merely carried on could
    // bring the zone back up.
    StepSeconds(0.5);
    EXPECT_FALSE(zone->gameObject().activeSelf()) << "the loop starts again from its quiet wait";
}

TEST_F(LavaKill, RefusedReviveSendsThePlayerHome) {
    ASSERT_TRUE(StepUntil([&] { return Showing(Offer()); }, 6.0));
    Offer()->noThanksButton->Press();
    StepSeconds(1.0);
    EXPECT_EQ(player.transform().position(), gameplay.PlayerHouse->StartPoint->position());
}

}  // namespace
