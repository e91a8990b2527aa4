#include "content/Builders/VariantWorld.h"

#include <string>
#include <vector>

#include "content/Builders/Look.h"
#include "content/Builders/WorldButtons.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "variant/Scripts/Datas/ListWorkerData_Qv.h"
#include "variant/Scripts/Datas/WorldData_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldManager_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerGenerator_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerHouse_Qv.h"

namespace content {

using namespace engine;

namespace {

constexpr float kHouseGap = 2.f;    // between neighbouring houses
constexpr float kRowZ = -12.f;      // the houses' centres; their fronts face +z, the road
constexpr float kRoadDepth = 24.f;  // open ground in front of the row, where the conveyor stands
constexpr float kMargin = 4.f;      // behind the row and beside its ends
constexpr float kWallHeight = 3.f;
constexpr float kWallThickness = 1.f;
// The legs' lines: the first 4 m in front of the houses, the second 3 m nearer the road.
constexpr float kFirstLegZ = kRowZ + 8.f;
constexpr float kSecondLegZ = kFirstLegZ + 3.f;
constexpr float kBeltWidth = 1.6f;
const Color kBeltColour{0.25f, 0.25f, 0.28f};

void BuildEnvironment(const VariantWorldLayout& layout, float width, float back, float front) {
    GameObject& environment = GameObject::Create(kVariantEnvironmentName);
    environment.AddComponent<NavMeshSource>();
    const float depth = front - back;
    const float midZ = (front + back) * 0.5f;
    CreateBlock(environment, "Ground", {0.f, -0.5f, midZ}, {width, 1.f, depth}, layout.groundColour);
    const float y = kWallHeight * 0.5f;
    const Vector3 alongX{width + 2.f * kWallThickness, kWallHeight, kWallThickness};
    const Vector3 alongZ{kWallThickness, kWallHeight, depth};
    const float halfX = width * 0.5f + kWallThickness * 0.5f;
    CreateBlock(environment, "WallFront", {0.f, y, front + kWallThickness * 0.5f}, alongX, layout.wallColour);
    CreateBlock(environment, "WallBack", {0.f, y, back - kWallThickness * 0.5f}, alongX, layout.wallColour);
    CreateBlock(environment, "WallEast", {halfX, y, midZ}, alongZ, layout.wallColour);
    CreateBlock(environment, "WallWest", {-halfX, y, midZ}, alongZ, layout.wallColour);
}

std::vector<GameObject*> BuildHouses(int count) {
    std::vector<GameObject*> built;
    GameObject& row = GameObject::Create(kVariantHousesName);
    const Prefab house = Prefab::Find(kVariantHousePrefab);
    const float spacing = kVariantHouseSize + kHouseGap;
    for (int i = 0; i < count; ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * spacing;
        if (GameObject* go = Instantiate(house, {x, 0.f, kRowZ}, Quaternion::identity, &row.transform())) {
            go->SetName("WorkerHouse" + std::to_string(i + 1));
            built.push_back(go);
        }
    }
    return built;
}

// One bot goes stealing at a time, every half minute to a minute; after two steals in a wave the next
// waits at least a minute and a half.
void SetUpBots(const VariantWorldLayout& layout, variant::WorldManager_Qv& manager) {
    manager.botTemplate = Prefab::Find(kVariantBotPrefab);
    manager.nameData = Resources::Load<ZdBot::NameDatas>("Datas/Variant/BotNames");
    manager.botHouseNumb = layout.botHouseNumb;
    manager.maxBotSteal = 1;
    manager.updateStealTimer = foundation::RandomCooldownTimer(30.f, 60.f);
    manager.stealThreshold = foundation::BigNumber(layout.stealThreshold);
    manager.maxTimeSteal = 2;
    manager.delaySteal = 90.f;
}

void BuildRoomManager(const VariantWorldLayout& layout, const std::vector<GameObject*>& houses) {
    auto& manager = GameObject::Create(kVariantRoomManagerName).AddComponent<variant::WorldManager_Qv>();
    manager.data = Resources::Load<variant::WorldData_Qv>(layout.worldData);
    SetUpBots(layout, manager);
    for (GameObject* house : houses)
        manager.houses.emplace_back(house->GetComponent<variant::WorkerHouse_Qv>());
}

// Two belts drawn on the ground (walked across, not over a step) and the spawner with its four points:
// the first leg runs from west to east, the second back from east to west.
void BuildConveyor(const VariantConveyorLayout& layout) {
    GameObject& conveyor = GameObject::Create(kVariantConveyorName);
    const float half = kVariantConveyorLength * 0.5f;
    for (const float z : {kFirstLegZ, kSecondLegZ}) {
        GameObject& belt = CreateChild(conveyor, z == kFirstLegZ ? "Belt1" : "Belt2");
        belt.transform().SetLocalPosition({0.f, 0.01f, z});
        AddLook(belt, Primitive::Quad, {kVariantConveyorLength + kBeltWidth, 0.f, kBeltWidth}, kBeltColour);
    }
    auto& spawner = conveyor.AddComponent<variant::WorkerGenerator_Qv>();
    spawner.workerTemplate = Prefab::Find(kVariantWorkerPrefab);
    const Vector3 ends[] = {{-half, 0.f, kFirstLegZ},
                            {half, 0.f, kFirstLegZ},
                            {half, 0.f, kSecondLegZ},
                            {-half, 0.f, kSecondLegZ}};
    for (int i = 0; i < 4; ++i) {
        GameObject& point = CreateChild(conveyor, "Point" + std::to_string(i));
        point.transform().SetPosition(ends[i]);
        spawner.points.emplace_back(point.transform());
    }
    spawner.delaySpawnTime = layout.delaySpawnTime;
    spawner.buyablePity.MaxTry = layout.buyableMaxTry;
    spawner.currentPity.MaxTry = layout.currentMaxTry;
    spawner.nextPity.MaxTry = layout.nextMaxTry;
    spawner.LuckyData = Resources::Load<variant::ListWorkerData_Qv>(layout.luckyData);
}

}  // namespace

void BuildVariantWorld(const VariantWorldLayout& layout) {
    const int count = 1 + layout.botHouseNumb;
    const float width = static_cast<float>(count) * (kVariantHouseSize + kHouseGap) + 2.f * kMargin;
    const float back = kRowZ - kVariantHouseSize * 0.5f - kMargin;
    BuildEnvironment(layout, width, back, kRowZ + kVariantHouseSize * 0.5f + kRoadDepth);
    BuildRoomManager(layout, BuildHouses(count));
    BuildConveyor(layout.conveyor);
    BuildFollowerCanvas();
}

}  // namespace content
