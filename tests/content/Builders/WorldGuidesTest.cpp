#include "content/Builders/WorldGuides.h"

#include "content/Builders/CameraRig.h"
#include "content/Content.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/Gameplay/World/CutSceneReview_Qv.h"
#include "game/Gameplay/World/VirtualCameraControllerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "support/ServicesTest.h"

namespace {
using game::VirtualCameraControllerBrk_Qv;

class WorldGuides : public testsupport::ServicesTest {
protected:
    WorldGuides() { content::RegisterAll(); }
    static engine::Transform* PlayerPivot() {
        const game::PlayerBrk_Qv* player = game::PlayerBrk_Qv::Ins();
        return player && player->CameraTarget() ? &player->CameraTarget()->transform() : nullptr;
    }
};

TEST_F(WorldGuides, TheWorldOpensWithOneFlightOverItsFieldAndTheCameraThenStaysOnThePlayer) {
    runtime().Boot(content::kBootScene);
    VirtualCameraControllerBrk_Qv* rig = VirtualCameraControllerBrk_Qv::Ins();
    ASSERT_NE(rig, nullptr);
    EXPECT_TRUE(rig->gameObject().isPersistent());
    EXPECT_TRUE(rig->IsFollowing(PlayerPivot()));
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::GetActiveSceneName() == "LavaWorld"; }, 5.0));
    StepFrame();
    const auto* flight = engine::FindObjectOfType<game::CutSceneReview_Qv>();
    ASSERT_NE(flight, nullptr);
    EXPECT_TRUE(flight->IsMoving());
    EXPECT_TRUE(rig->IsFollowing(&flight->transform()));
    EXPECT_EQ(content::FlightsFlown(), 0);

    StepSeconds(7.0);
    EXPECT_EQ(content::FlightsFlown(), 1);
    EXPECT_TRUE(rig->IsFollowing(PlayerPivot()));
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_LT((camera->transform().position() - PlayerPivot()->position()).magnitude(), 20.f)
        << "the view is back near the player";
    StepSeconds(20.0);
    EXPECT_EQ(content::FlightsFlown(), 1) << "it flies once per world";
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

}  // namespace
