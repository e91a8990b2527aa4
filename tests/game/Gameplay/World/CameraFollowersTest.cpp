/*
 * Places objects by hand, steps a frame or two and compares the transforms or effect states that
 * following components leave behind. The positions are chosen so that a wrong axis, limit or
 * centre of distance gives another result. The tests that need a view create an object tagged
 * MainCamera, while the player follower is fed through the gameplay manager's playerPos.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/World/AnchorObjectBrk_Qv.h"
#include "game/Gameplay/World/FollowCameraObjectBrk_Qv.h"
#include "game/Gameplay/World/ParticleCull_Qv.h"
#include "game/Gameplay/World/PlayerFollower.h"
#include "game/Gameplay/World/VirtualCameraControllerBrk_Qv.h"
#include "support/EngineTest.h"

namespace {
using engine::GameObject;
using engine::Vector3;

class Followers : public testsupport::EngineTest {};

struct FollowCase {
    float playerZ;
    float expectedZ;
};
class PlayerFollowerZ : public Followers, public testing::WithParamInterface<FollowCase> {};
TEST_P(PlayerFollowerZ, KeepsLevelWithThePlayerButNeverGoesBehindMinZ) {
    auto& gameplay = GameObject::Create("GameplayManager").AddComponent<game::GameplayManagerBrk_Qv>();
    GameObject& go = GameObject::Create("Follower");
    go.transform().SetPosition({3.f, 2.f, 0.f});
    // Only z follows the player: x stays 3 although he is at 7, and y stays 2. The new z is the
    // larger of his z and -5.
    go.AddComponent<game::PlayerFollower>().minZ = -5.f;
    gameplay.playerPos = {7.f, 0.f, GetParam().playerZ};
    StepFrame();
    EXPECT_EQ(go.transform().position(), Vector3(3.f, 2.f, GetParam().expectedZ));
}
// 12 passes through, -5 lies exactly on the limit and -400 is held at -5.
INSTANTIATE_TEST_SUITE_P(Cases, PlayerFollowerZ,
                         testing::Values(FollowCase{12.f, 12.f}, FollowCase{-5.f, -5.f},
                                         FollowCase{-400.f, -5.f}));

TEST_F(Followers, FarEffectsAreClearedAndNearOnesPlayMeasuredFromWhereTheViewStands) {
    GameObject& camera = GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>();
    camera.AddComponent<engine::CameraBrain>();
    auto& rig = GameObject::Create("Rig").AddComponent<game::VirtualCameraControllerBrk_Qv>();
    camera.transform().SetPosition({100.f, 0.f, 0.f});

    GameObject& go = GameObject::Create("Torch");
    go.transform().SetPosition({110.f, 0.f, 0.f});
    auto& effect = go.AddComponent<engine::ParticleSystem>();
    auto& cull = go.AddComponent<game::ParticleCull_Qv>();
    cull.particle = effect;
    // Stopped by hand, so that playing after the frame can be put down to the cull component.
    effect.Stop();
    StepFrame();
    // currentState is true while the effect is culled, so false here goes with a playing effect.
    EXPECT_FALSE(cull.currentState) << "ten metres from the view, though far from the origin";
    EXPECT_TRUE(effect.isPlaying());

    // The torch stands at x 110, so moving the view from 100 to 0 takes it from 10 away to 110
    // away.
    camera.transform().SetPosition({0.f, 0.f, 0.f});
    StepFrames(2);
    EXPECT_TRUE(cull.currentState);
    EXPECT_TRUE(effect.isStopped());
    EXPECT_FALSE(effect.IsAlive()) << "cleared, not left to fade";
    EXPECT_EQ(rig.LastPos, Vector3(0.f, 0.f, 0.f));
}

TEST_F(Followers, BoardsTurnWithTheCameraWholeOrAboutTheVerticalAxisOnly) {
    GameObject& camera = GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>();
    // The pitch of 30 tells the two modes apart. The whole board copies it, while the other takes
    // only the 120 about y and keeps its own 0 about x and 10 about z.
    camera.transform().SetEulerAngles({30.f, 120.f, 0.f});
    GameObject& whole = GameObject::Create("Board");
    whole.AddComponent<game::FollowCameraObjectBrk_Qv>();
    GameObject& yawOnly = GameObject::Create("NameTag");
    yawOnly.transform().SetEulerAngles({0.f, 0.f, 10.f});
    yawOnly.AddComponent<game::FollowCameraObjectBrk_Qv>().onlyY = true;
    StepFrame();
    EXPECT_EQ(whole.transform().rotation(), camera.transform().rotation());
    EXPECT_EQ(yawOnly.transform().rotation(), engine::Quaternion::Euler(0.f, 120.f, 10.f));
}

TEST_F(Followers, AnAnchoredObjectStandsAtItsPointAcrossTheRectangleKeepingItsHeightAndDepth) {
    GameObject& panel = GameObject::Create("Bar");
    auto& rect = engine::RectTransform::Of(panel);
    rect.SetSizeDelta({200.f, 20.f});
    GameObject& go = GameObject::Create("Marker");
    go.transform().SetLocalPosition({0.f, 3.f, 4.f});
    auto& anchor = go.AddComponent<game::AnchorObjectBrk_Qv>();
    // The 150 counts from the left edge of a rectangle 200 wide and is placed relative to its
    // middle: 150 - 200 / 2 = 50. The anchor's y of 0 is not applied, so the marker keeps its
    // height of 3.
    anchor.anchorPosition = {150.f, 0.f};
    anchor.rect = rect;
    StepFrame();
    EXPECT_EQ(go.transform().localPosition(), Vector3(50.f, 3.f, 4.f));
}

}  // namespace
