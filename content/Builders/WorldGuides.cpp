/*
 * Builds the opening flight over the field and the guide that the world manager controls. The two
 * are independent: the flight needs only the ground size and starts itself, while the guide needs
 * the manager and looks up the worker spawner already in the scene. A missing manager therefore
 * costs the guide but not the flight.
 */
#include "content/Builders/WorldGuides.h"

#include <string>
#include <vector>

#include "content/Builders/ChildObject.h"
#include "content/Builders/ModeWorld.h"
#include "content/Prefabs/Prefabs.h"
#include "engine/camera/CutsceneDirector.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/resources/Prefab.h"
#include "game/Gameplay/Manager/WorldManagerBrk_Qv.h"
#include "game/Gameplay/Worker/Generator/WorkerGeneratorBrk_Qv.h"
#include "game/Gameplay/World/BuyTutorialBrk_Qv.h"
#include "game/Gameplay/World/CutSceneReview_Qv.h"
#include "game/Gameplay/World/TutorialLine_Qv.h"

namespace content {

using namespace engine;

namespace {

constexpr float kFlightHeight = 9.f;
constexpr float kFlightSeconds = 6.f;

// High over the field: in at one corner, round three more, and out over the middle, always looking at
// the field's centre.
void BuildFlyThrough(Vector2 groundSize) {
    GameObject& go = GameObject::Create(kCutSceneName);
    go.SetActive(false);  // the director starts as it wakes, once the flight is bound to it
    // Corners at 0.35 of the extent stay inside the ground, whose edge is at 0.5: on ground 40
    // wide the path reaches x = 14 of 20.
    const float x = groundSize.x * 0.35f;
    const float z = groundSize.y * 0.35f;
    go.transform().SetPosition({-x, kFlightHeight, -z});
    const std::vector<Vector3> path{{-x, kFlightHeight, -z},
                                    {x, kFlightHeight, -z},
                                    {x, kFlightHeight + 2.f, z},
                                    {-x, kFlightHeight + 2.f, z},
                                    {0.f, kFlightHeight, -z * 0.5f}};
    // The points hang on a root of their own, since as children of the flying object they would
    // move along with it.
    GameObject& points = GameObject::Create("FlyThroughPoints");
    auto& flight = go.AddComponent<game::CutSceneReview_Qv>();
    flight.duration = kFlightSeconds;
    for (size_t i = 0; i < path.size(); ++i) {
        GameObject& point = CreateChild(points, "Point" + std::to_string(i + 1));
        // The order of the vector is the order of the flight; its first entry equals the object's
        // starting position, so the flight begins without a jump.
        point.transform().SetPosition(path[i]);
        flight.points.emplace_back(point.transform());
    }
    GameObject& lookAt = CreateChild(points, "LookAt");
    lookAt.transform().SetPosition({0.f, 0.f, 0.f});
    flight.lookAtTarget = lookAt.transform();

    auto& director = go.AddComponent<CutsceneDirector>();
    director.duration = kFlightSeconds;
    director.extrapolationMode = DirectorWrapMode::Hold;
    director.playOnAwake = true;
    // The listener outlives this function, so it captures a Ref by value rather than the local
    // reference, and tests it in case the component is gone when the director plays.
    Ref<game::CutSceneReview_Qv> bound = flight;
    director.played.AddListener([bound] {
        if (bound) bound->StartMove({});
    });
    // Must stay last: with playOnAwake set, activation can fire the played event, and by then the
    // points, the target and the listener have to be in place.
    go.SetActive(true);
}

// The field guide and its line, placed once in the world; the world manager switches it.
void BuildFieldGuide() {
    GameObject* managerObject = GameObject::Find(kWorldManagerName);
    auto* manager = managerObject ? managerObject->GetComponent<game::WorldManagerBrk_Qv>() : nullptr;
    if (!manager) {
        Debug::LogError("[WorldGuides] no world manager; no field guide");
        return;
    }
    GameObject& go = GameObject::Create(kFieldGuideName);
    auto& guide = go.AddComponent<game::BuyTutorialBrk_Qv>();
    GameObject* line = Instantiate(Prefab::Find(kTutorialLinePrefab), &go.transform());
    // The prefab may yield no object, in which case the guide is left without a line.
    guide.line = line ? line->GetComponent<game::TutorialLine_Qv>() : nullptr;
    // Finds only a spawner that already exists, which is why the worker field has to be built
    // earlier.
    guide.generator = FindObjectOfType<game::WorkerGeneratorBrk_Qv>();
    manager->stealTutorial = guide;
}

}  // namespace

void BuildWorldGuides(Vector2 groundSize) {
    BuildFlyThrough(groundSize);
    BuildFieldGuide();
}

}  // namespace content
