/*
 * Builds the camera shot the world manager can play and hands it over through the manager's
 * cutScene field. The director sits on an inactive object with the camera as its child, so
 * activating that object brings in both.
 */
#include "content/Builders/WorldCutScene.h"

#include "content/Builders/ChildObject.h"
#include "content/Builders/ModeWorld.h"
#include "engine/camera/CutsceneDirector.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "game/Gameplay/Manager/WorldManagerBrk_Qv.h"

namespace content {

using namespace engine;

namespace {
constexpr double kSeconds = 4.0;
constexpr float kHeight = 14.f;
// Over the player's rig, whose cameras are hidden while it plays anyway.
constexpr int kCameraPriority = 20;
}  // namespace

void BuildWorldCutScene(Vector2 fieldSize) {
    GameObject* managerObject = GameObject::Find(kWorldManagerName);
    auto* manager = managerObject ? managerObject->GetComponent<game::WorldManagerBrk_Qv>() : nullptr;
    // Leaves before anything is created, so no orphan cut scene stays in the world.
    if (!manager) {
        Debug::LogError("[WorldCutScene] no world manager; the world has no cut scene");
        return;
    }
    GameObject& go = GameObject::Create(kWorldCutSceneName);
    // Switched off before the director is added, so that it does not wake during the build.
    go.SetActive(false);
    auto& director = go.AddComponent<CutsceneDirector>();
    director.duration = kSeconds;
    // Each playing starts from the beginning.
    director.extrapolationMode = DirectorWrapMode::None;

    GameObject& shot = CreateChild(go, "CutSceneCamera");
    // A full field depth from the centre, hence half a depth beyond the south edge. With a depth
    // of 20 the camera stands at (0, 14, -20) and looks down at about 35 degrees.
    const Vector3 at{0.f, kHeight, -fieldSize.y};
    shot.transform().SetPosition(at);
    shot.transform().SetRotation(Quaternion::LookRotation(Vector3::zero - at));
    shot.AddComponent<VirtualCamera>().priority = kCameraPriority;
    manager->cutScene = director;
}

}  // namespace content
