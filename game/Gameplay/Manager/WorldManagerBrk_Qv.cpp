#include "game/Gameplay/Manager/WorldManagerBrk_Qv.h"

#include "engine/core/Debug.h"
#include "foundation/Scripts/Extensions/ListExtension.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Manager/WorldLoaderBrk_Qv.h"

namespace game {

std::vector<WorkerHouseBrk_Qv*> WorldManagerBrk_Qv::EmptyHouses() const {
    std::vector<WorkerHouseBrk_Qv*> empty;
    for (const auto& house : houses) {
        if (house && house->type == HouseType::Empty) empty.push_back(house.get());
    }
    return empty;
}

WorkerHouseBrk_Qv* WorldManagerBrk_Qv::GetEmptyHouse() const {
    return foundation::ListExtension::RandomElement(EmptyHouses());
}

void WorldManagerBrk_Qv::Update() {
    if (!GameplayManagerBrk_Qv::Initialized()) return;
    RefreshBotWorkers();
}

void WorldManagerBrk_Qv::RefreshBotWorkers() {
    if (!refreshWorkerTimer.Call()) return;
    const auto world = WorldLoaderBrk_Qv::CurrentWorld();
    if (!world) return;
    const auto buyable = world->CanBotHaveWorkers();
    for (const auto& house : houses) {
        if (house && house->type == HouseType::Bot_Qv) house->RefreshBotWorker(buyable);
    }
}

void WorldManagerBrk_Qv::Start() {
    const DataManagerBrk_Qv* dataManager = DataManagerBrk_Qv::Ins();
    if (!dataManager || !dataManager->IsLoaded) return;
    for (const auto& house : houses) {
        if (house) house->Empty();
    }
    if (GameplayManagerBrk_Qv* gameplay = GameplayManagerBrk_Qv::Ins()) {
        gameplay->InitMap(*this);
    } else {
        engine::Debug::LogError("[WorldManager] no gameplay manager; the world is not set up");
    }
}

}  // namespace game
