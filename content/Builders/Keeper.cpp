/*
 * Creates a patrol zone and a boss trigger volume over the field, then spawns the keeper and hands
 * it both. The zones come first because the keeper's fields refer to them.
 */
#include "content/Builders/Keeper.h"

#include "content/Prefabs/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Prefab.h"
#include "game/Gameplay/Worker/Generator/SquareZoneBrk_Qv.h"
#include "game/Gameplay/Worker/Keeper/BossZone.h"
#include "game/Gameplay/Worker/Keeper/WorkerKeeperBrk_Qv.h"

namespace content {

using namespace engine;

namespace {
constexpr float kZoneHeight = 3.f;
}  // namespace

void BuildKeeper(Vector2 fieldSize) {
    auto& patrol = GameObject::Create("KeeperPatrolZone").AddComponent<game::SquareZoneBrk_Qv>();
    patrol.rangeX = fieldSize.x;
    patrol.rangeZ = fieldSize.y;

    GameObject& zoneObject = GameObject::Create("BossZone");
    zoneObject.transform().SetPosition({0.f, kZoneHeight * 0.5f, 0.f});
    auto& volume = zoneObject.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.SetSize({fieldSize.x, kZoneHeight, fieldSize.y});
    auto& zone = zoneObject.AddComponent<game::BossZone>();

    // One metre inside the field's +x edge, so a field 40 wide starts the keeper at x 19.
    const Vector3 start{fieldSize.x * 0.5f - 1.f, 0.f, 0.f};
    auto* keeper = Instantiate<game::WorkerKeeperBrk_Qv>(Prefab::Find(kKeeperPrefab), start,
                                                         Quaternion::Euler(0.f, -90.f, 0.f));
    // Without a keeper instance the two zones stay in the scene and nothing is wired to them.
    if (!keeper) return;
    keeper->gameObject().SetName(kKeeperName);
    keeper->PatrolZone = patrol;
    keeper->bossZone = zone;
}

}  // namespace content
