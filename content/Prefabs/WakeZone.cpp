#include "content/Builders/ChildObject.h"
#include "content/Builders/Look.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "game/Gameplay/Worker/Keeper/WakeZoneBrk_Qv.h"

namespace content {
namespace {

// A flat translucent disc a metre across on the ground; the worker's wake range scales it.
void BuildWakeZone(engine::GameObject& root) {
    auto& zone = root.AddComponent<game::WakeZoneBrk_Qv>();
    engine::GameObject& ring = CreateChild(root, "Ring");
    ring.transform().SetLocalPosition({0.f, 0.05f, 0.f});
    AddLook(ring, Primitive::Sphere, {1.f, 0.05f, 1.f}, {1.f, 0.85f, 0.2f, 0.5f});
    zone.graphic = ring.transform();
    zone.doTime = 0.5f;
}

}  // namespace

void RegisterWakeZonePrefab() { RegisterPrefab(kWakeZonePrefab, BuildWakeZone); }

}  // namespace content
