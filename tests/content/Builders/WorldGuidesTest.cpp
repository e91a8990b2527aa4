/*
 * Boots the real game and follows its opening: the camera's flight over the field, its return to
 * the player, and the guides placed in the world. One test tracks the camera rig through the
 * flight and counts the announcements of its end. The other waits for the gameplay manager, then
 * walks through the houses to check which guides are meant for the player. Both finish by checking
 * that the runtime caught no exception.
 */
#include "content/Builders/WorldGuides.h"

#include "character_template/Scripts/Camera/TPSCameraTargetQx.h"
#include "content/Builders/CameraRig.h"
#include "content/Content.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Manager/WorldManagerBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Gameplay/World/CollectMoneyTutorialBrk_Qv.h"
#include "game/Gameplay/World/CutSceneReview_Qv.h"
#include "game/Gameplay/World/LockHouseTutorialBrk_Qv.h"
#include "game/Gameplay/World/VirtualCameraControllerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "support/ServicesTest.h"

namespace {
using game::VirtualCameraControllerBrk_Qv;

class WorldGuides : public testsupport::ServicesTest {
protected:
    WorldGuides() { content::RegisterAll(); }
    // Gives null while there is no player or the player has no camera target. The tests call it
    // anew at each check, so they compare with the pivot of that moment.
    static engine::Transform* PlayerPivot() {
        const game::PlayerBrk_Qv* player = game::PlayerBrk_Qv::Ins();
        return player && player->CameraTarget() ? &player->CameraTarget()->transform() : nullptr;
    }
};

TEST_F(WorldGuides, TheWorldOpensWithOneFlightOverItsFieldAndTheCameraThenStaysOnThePlayer) {
    int flown = 0;
    // Subscribed before the boot, so the end of the flight cannot come before the counter is
    // listening.
    const engine::Subscription onFlown = game::CutSceneReview_Qv::OnFlown.Subscribe([&flown] { ++flown; });
    runtime().Boot(content::kBootScene);
    VirtualCameraControllerBrk_Qv* rig = VirtualCameraControllerBrk_Qv::Ins();
    ASSERT_NE(rig, nullptr);
    // The rig is found while the boot scene is open and is used again after the world has loaded,
    // so it has to outlive the change of scene.
    EXPECT_TRUE(rig->gameObject().isPersistent());
    EXPECT_TRUE(rig->IsFollowing(PlayerPivot()));
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::GetActiveSceneName() == "LavaWorld"; }, 5.0));
    StepFrame();
    const auto* flight = engine::FindObjectOfType<game::CutSceneReview_Qv>();
    ASSERT_NE(flight, nullptr);
    EXPECT_TRUE(flight->IsMoving());
    // During the flight the rig follows the flight's own object, and the end has not been
    // announced yet.
    EXPECT_TRUE(rig->IsFollowing(&flight->transform()));
    EXPECT_EQ(flown, 0);

    // Seven seconds must be enough for the flight to end, be announced once and hand the rig back
    // to the player.
    StepSeconds(7.0);
    EXPECT_EQ(flown, 1);
    EXPECT_TRUE(rig->IsFollowing(PlayerPivot()));
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_LT((camera->transform().position() - PlayerPivot()->position()).magnitude(), 20.f)
        << "the view is back near the player";
    // After 27 seconds in the world the count must still be one, so the flight neither repeats nor
    // announces its end again.
    StepSeconds(20.0);
    EXPECT_EQ(flown, 1) << "it flies once per world";
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

TEST_F(WorldGuides, EveryWorldHasItsFieldGuideAndOnlyThePlayersHouseMayPointAtItsLockPad) {
    runtime().Boot(content::kBootScene);
    // The manager sets itself up some time after the boot, so the test waits up to ten seconds
    // before reading its rooms and houses.
    ASSERT_TRUE(StepUntil([] { return game::GameplayManagerBrk_Qv::Initialized(); }, 10.0));
    const auto* gameplay = game::GameplayManagerBrk_Qv::Ins();
    ASSERT_TRUE(gameplay->RoomManager);
    const auto& guide = gameplay->RoomManager->stealTutorial;
    ASSERT_TRUE(guide);
    EXPECT_TRUE(guide->line);
    EXPECT_TRUE(guide->needShow) << "a fresh install has brought no worker home";
    ASSERT_TRUE(guide->generator) << "it watches the world's spawner";
    StepSeconds(1.0);
    // A straight line needs two points, its start and its end, so a count of two shows that the
    // guide has found a worker to lead to.
    EXPECT_EQ(guide->line->line->GetPositions().size(), 2u) << "a line to the nearest worker on the field";
    int players = 0;
    for (const auto& house : gameplay->RoomManager->houses) {
        ASSERT_TRUE(house);
        EXPECT_TRUE(house->stealTutorial) << house->gameObject().name();
        const auto* pointer = house->GetComponentInChildren<game::LockHouseTutorialBrk_Qv>(true);
        ASSERT_NE(pointer, nullptr) << house->gameObject().name();
        // The player's house is recognised by object identity, and the pointer and the collecting
        // guide must both agree with it.
        const bool mine = house.get() == gameplay->PlayerHouse.get();
        EXPECT_EQ(pointer->canShow, mine) << house->gameObject().name();
        // Inactive children are searched too, since in the other houses this guide is expected to
        // be off and would not be found otherwise.
        const auto* collect = house->GetComponentInChildren<game::CollectMoneyTutorialBrk_Qv>(true);
        ASSERT_NE(collect, nullptr);
        EXPECT_EQ(collect->producers.size(), house->slots.size()) << "one pile a slot";
        EXPECT_EQ(collect->gameObject().activeInHierarchy(), mine);
        players += mine ? 1 : 0;
    }
    // Exactly one house may count as the player's. With none, the checks in the loop would only
    // have covered the switched-off case.
    EXPECT_EQ(players, 1);
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

}  // namespace
