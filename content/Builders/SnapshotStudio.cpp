/*
 * Builds one studio object that holds a model container, a camera and the snapshot factory wired
 * to both, and switches it on only when the wiring is done.
 */
#include "content/Builders/SnapshotStudio.h"

#include "content/Builders/ChildObject.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "game/GUI/SnapshotFactory_Qv.h"

namespace content {

void BuildSnapshotStudio() {
    using namespace engine;
    GameObject& studio = GameObject::Create("SnapshotStudio");
    // Survives scene loads, so one call serves the whole run; another call would build a second
    // studio.
    DontDestroyOnLoad(studio);
    studio.transform().SetPosition({0.f, -1000.f, 0.f});
    // Filled in before it wakes, as a scene's values are.
    studio.SetActive(false);

    GameObject& models = CreateChild(studio, "Models");
    GameObject& lens = CreateChild(studio, "SnapshotCamera");
    lens.transform().SetLocalPosition({0.f, 1.f, -3.f});
    auto& camera = lens.AddComponent<Camera>();
    // A mask, not a layer number: 1 << 20 sets bit 20 alone.
    camera.cullingMask = 1 << kSnapshotLayer;
    camera.fieldOfView = 40.f;

    auto& factory = studio.AddComponent<game::SnapshotFactory_Qv>();
    factory.snapshotCamera = camera;
    factory.modelContainer = &models.transform();
    factory.snapshotLayer = 1 << kSnapshotLayer;
    studio.SetActive(true);
}

}  // namespace content
