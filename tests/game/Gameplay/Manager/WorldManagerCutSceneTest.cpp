/*
 * Runs a world manager's cut scene against the real camera rig and follows it from start to
 * hand-back. Playing switches the director's object on and the rig off; when the scaled duration
 * has passed, both are switched back, the callback runs and an analytics event goes out. The
 * fixture leaves the manager's cut scene unset, so a test must assign the director before it plays
 * anything. Live() reads the outcome from the main camera's brain, not from the manager.
 */
#include <gtest/gtest.h>

#include "content/Builders/CameraRig.h"
#include "content/Content.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CutsceneDirector.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/Gameplay/Manager/WorldManagerBrk_Qv.h"
#include "support/GameDataTest.h"

namespace {
using engine::GameObject;

// The boot scene's camera rig and a world manager whose cut scene is a hidden director of 2 s with a
// camera of its own.
class WorldCutScene : public testsupport::GameDataTest {
protected:
    WorldCutScene() {
        content::RegisterAll();
        AddAnalytics();
        content::BuildCameraRig(nullptr);
        rig = GameObject::Find(content::kCameraRigName);
        manager = &Add<game::WorldManagerBrk_Qv>("WorldManager");
        GameObject& cut = GameObject::Create("CutScene");
        // Hidden before the director is added, so the scene begins with the rig filming and
        // nothing playing.
        cut.SetActive(false);
        director = &cut.AddComponent<engine::CutsceneDirector>();
        director->duration = 2.0;
        director->extrapolationMode = engine::DirectorWrapMode::None;
        GameObject& shot = GameObject::Create("Shot");
        shot.transform().SetParent(cut.transform(), false);
        shot.AddComponent<engine::VirtualCamera>().priority = 20;
        StepFrame();
    }
    // Gives null when there is no main camera and also when its brain has no active one, hence the
    // assertion on it before the name is read.
    const engine::VirtualCamera* Live() const {
        const GameObject* main = GameObject::Find(content::kMainCameraName);
        return main ? main->GetComponent<engine::CameraBrain>()->ActiveVirtualCamera() : nullptr;
    }

    GameObject* rig = nullptr;
    game::WorldManagerBrk_Qv* manager = nullptr;
    engine::CutsceneDirector* director = nullptr;
    // A counter and not a flag, so that a callback run twice would show.
    int finished = 0;
};

TEST_F(WorldCutScene, PlaysInPlaceOfTheRigForItsScaledDurationThenHandsBackAndReports) {
    manager->cutScene = director;
    // At half speed the 2 s director needs 4 s of stepped time.
    engine::Time::SetTimeScale(0.5f);
    manager->PlayCutScene([this] { ++finished; });
    StepFrame();
    EXPECT_EQ(director->state(), engine::DirectorState::Playing);
    EXPECT_TRUE(director->gameObject().activeSelf());
    EXPECT_FALSE(rig->activeSelf());
    ASSERT_NE(Live(), nullptr);
    EXPECT_EQ(Live()->gameObject().name(), "Shot") << "the cut scene films";

    StepSeconds(3.8);  // 1.9 s of scaled time
    EXPECT_TRUE(director->gameObject().activeSelf());
    EXPECT_EQ(finished, 0);
    // Now 4.2 s have been stepped, or 2.1 s scaled, which is past the end.
    StepSeconds(0.4);
    EXPECT_FALSE(director->gameObject().activeSelf());
    EXPECT_TRUE(rig->activeSelf());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(SentEvents("complete_cut_scene"), std::vector<std::string>{""});

    // Played again, it starts over and ends as before.
    manager->PlayCutScene(nullptr);
    // The time scale is still 0.5, so 4.4 s give 2.2 s of play, enough for a full second run from
    // the start.
    StepSeconds(4.4);
    EXPECT_FALSE(director->gameObject().activeSelf());
    EXPECT_TRUE(rig->activeSelf());
    // Still 1: the second call passed no callback, and the one from the first call must not be
    // kept and run again.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(SentEvents("complete_cut_scene").size(), 2u);
}

TEST_F(WorldCutScene, AWorldWithoutOneShowsNothingAndNeverFinishes) {
    // The manager's cutScene is left null here although a director exists in the scene. The
    // callback is dropped, not run at once, so a caller can't rely on it to continue the game.
    manager->PlayCutScene([this] { ++finished; });
    StepSeconds(3.0);
    EXPECT_TRUE(rig->activeSelf());
    EXPECT_FALSE(director->gameObject().activeSelf());
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(SentEvents("complete_cut_scene").empty());
}

}  // namespace
