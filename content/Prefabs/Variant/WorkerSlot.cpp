#include "content/Builders/ChildObject.h"
#include "content/Builders/Look.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "content/Registry.h"
#include "engine/resources/Prefab.h"
#include "variant/Scripts/InGame/Map/WorkerSlot_Qv.h"

namespace content {

using namespace engine;

namespace {

// Local space: the seat at the origin, facing +z, where the arriving worker walks from.
constexpr float kPadSize = 1.4f;
constexpr float kApproach = 1.2f;  // the move point, in front of the seat
const Color kPadColour{0.9f, 0.85f, 0.6f};

GameObject& Point(GameObject& root, const char* name, Vector3 local) {
    GameObject& point = CreateChild(root, name);
    point.transform().SetLocalPosition(local);
    return point;
}

void BuildSlot(GameObject& root) {
    GameObject& pad = CreateChild(root, "Pad");
    pad.transform().SetLocalPosition({0.f, 0.01f, 0.f});
    AddLook(pad, Primitive::Quad, {kPadSize, 0.f, kPadSize}, kPadColour);
    auto& slot = root.AddComponent<variant::WorkerSlot_Qv>();
    slot.workerTemplate = Prefab::Find(kVariantWorkerPrefab);
    slot.characterSlot = Point(root, "CharacterSlot", Vector3::zero).transform();
    slot.movePoint = Point(root, "MovePoint", {0.f, 0.f, kApproach}).transform();
    slot.vfxPoint = Point(root, "VfxPoint", {0.f, 1.f, 0.f}).transform();
}

}  // namespace

void RegisterVariantSlotPrefab() { RegisterPrefab(kVariantSlotPrefab, BuildSlot); }

}  // namespace content
