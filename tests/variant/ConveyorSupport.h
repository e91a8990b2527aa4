#pragma once

#include <memory>
#include <vector>

#include "content/Builders/CameraRig.h"
#include "content/Builders/WorldButtons.h"
#include "content/Content.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMesh.h"
#include "engine/resources/Prefab.h"
#include "support/VariantTest.h"
#include "tests/engine/navigation/NavigationTestSupport.h"
#include "variant/Scripts/Datas/ListWorkerData_Qv.h"
#include "variant/Scripts/Datas/WorldData_Qv.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Characters/Worker_Qv.h"
#include "variant/Scripts/InGame/Manager/DataManager_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldLoader_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldManager_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerGenerator_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerHouse_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerSlot_Qv.h"

namespace varianttest {

// A small conveyor world of the shipped templates: the boot managers, a 40 x 40 floor baked for
// navigation, the player's house (ten seats) at z = -10, a conveyor of two 12 m legs at z = 0 and z = 3
// (its spawner waits for the test to set the room manager), the follower canvas and a camera over it
// all. The world's catalogue is "w0".."w7" (w0 at 10, each ten times dearer).
class ConveyorTest : public testsupport::VariantTest {
protected:
    ConveyorTest() {
        content::RegisterAll();
        data = &Add<variant::DataManager_Qv>("DataManager");
        world = MakeWorld("town", "", 8);
        Add<variant::WorldLoader_Qv>("WorldLoader").currentWorld = world;
        gameplay = &Add<variant::GameplayManager_Qv>("GameplayManager");
        navtest::MakeNavBox("Floor", {0.f, -0.5f, 0.f}, {40.f, 1.f, 40.f});
        engine::GameObject* houseObject =
            engine::Instantiate(engine::Prefab::Find(content::kVariantHousePrefab), {0.f, 0.f, -10.f},
                                engine::Quaternion::identity);
        house = houseObject->GetComponent<variant::WorkerHouse_Qv>();
        house->InitPlayerHouse();
        gameplay->PlayerHouse = house;
        engine::NavMesh::BuildNavMesh();
        content::BuildFollowerCanvas();
        auto& camera = engine::GameObject::Create(content::kMainCameraName);
        camera.SetTag("MainCamera");
        camera.transform().SetPosition({0.f, 25.f, -25.f});
        camera.transform().SetEulerAngles({40.f, 0.f, 0.f});
        camera.AddComponent<engine::Camera>();
        generator = &Add<variant::WorkerGenerator_Qv>("Conveyor");
        generator->workerTemplate = engine::Prefab::Find(content::kVariantWorkerPrefab);
        for (const engine::Vector3 at : {engine::Vector3{-6.f, 0.f, 0.f}, engine::Vector3{6.f, 0.f, 0.f},
                                         engine::Vector3{6.f, 0.f, 3.f}, engine::Vector3{-6.f, 0.f, 3.f}}) {
            auto& point = engine::GameObject::Create("Point");
            point.transform().SetPosition(at);
            generator->points.emplace_back(point.transform());
        }
        generator->delaySpawnTime = 2.f;
        for (game::PityTry* pity : {&generator->buyablePity, &generator->currentPity, &generator->nextPity})
            pity->MaxTry = 1000;
        // Kept off, so its start does not set the world up: the test says when the world is ready.
        auto& roomObject = engine::GameObject::Create("RoomManager");
        roomObject.SetActive(false);
        roomManager = &roomObject.AddComponent<variant::WorldManager_Qv>();
    }

    // The data is in and the room manager set: the conveyor starts.
    void StartConveyor() {
        ASSERT_TRUE(StepUntil([this] { return data->IsLoaded; }));
        gameplay->RoomManager = roomManager;
        ASSERT_TRUE(StepUntil([this] { return !generator->workers.empty(); }));
    }
    variant::Worker_Qv* FirstWorker() const {
        return generator->workers.empty() ? nullptr : generator->workers.front().get();
    }
    WorkerPtr Worker(int position) const { return world->Workers->Datas[static_cast<size_t>(position)]; }
    // Only `data` comes down the conveyor.
    void OnlySpawn(const WorkerPtr& data) {
        generator->filteredWorkerDatas.clear();
        generator->AddFilterWorker(data);
    }
    variant::Player_Qv& AddPlayer(engine::Vector3 at) {
        engine::GameObject* go = engine::Instantiate(engine::Prefab::Find(content::kVariantPlayerPrefab));
        go->transform().SetPosition(at);
        return *go->GetComponent<variant::Player_Qv>();
    }
    std::vector<variant::WorkerSlot_Qv*> Slots() const {
        std::vector<variant::WorkerSlot_Qv*> out;
        for (const auto& slot : house->slots) out.push_back(slot.get());
        return out;
    }

    variant::DataManager_Qv* data = nullptr;
    std::shared_ptr<variant::WorldData_Qv> world;
    variant::GameplayManager_Qv* gameplay = nullptr;
    variant::WorkerHouse_Qv* house = nullptr;
    variant::WorkerGenerator_Qv* generator = nullptr;
    variant::WorldManager_Qv* roomManager = nullptr;
};

}  // namespace varianttest
