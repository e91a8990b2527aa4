#include "variant/Scripts/InGame/Manager/WorldManager_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "foundation/Scripts/Extensions/ListExtension.h"
#include "variant/Scripts/InGame/Manager/AppRemoteDatas_Qv.h"
#include "variant/Scripts/InGame/Manager/DataManager_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerHouse_Qv.h"

namespace variant {
namespace {
template <typename Test>
std::vector<WorkerHouse_Qv*> HousesWhere(const std::vector<engine::Ref<WorkerHouse_Qv>>& houses, Test test) {
    std::vector<WorkerHouse_Qv*> out;
    for (const auto& house : houses) {
        if (house && test(*house)) out.push_back(house.get());
    }
    return out;
}
}  // namespace

std::vector<WorkerHouse_Qv*> WorldManager_Qv::EmptyHouses() const {
    return HousesWhere(houses, [](const WorkerHouse_Qv& house) { return house.type == HouseType::Empty; });
}

WorkerHouse_Qv* WorldManager_Qv::GetEmptyHouse() const {
    return foundation::ListExtension::RandomElement(EmptyHouses());
}

std::vector<WorkerHouse_Qv*> WorldManager_Qv::GetBotHouses() const {
    return HousesWhere(houses, [](const WorkerHouse_Qv& house) { return house.type == HouseType::Bot_Qv; });
}

void WorldManager_Qv::AddTimeSteal() {
    ++stealCount;
    lastTimeSteal = engine::Time::time();
}

void WorldManager_Qv::Start() {
    const DataManager_Qv* dataManager = DataManager_Qv::Ins();
    if (!dataManager || !dataManager->IsLoaded) return;
    for (const auto& house : houses) {
        if (house) house->Empty();
    }
    if (GameplayManager_Qv* gameplay = GameplayManager_Qv::Ins()) {
        gameplay->InitMap(*this);
    } else {
        engine::Debug::LogError("[WorldManager] no gameplay manager; the world is not set up");
    }
}

void WorldManager_Qv::InitBot() { StartCoroutine(IEInitBot()); }

engine::Routine WorldManager_Qv::IEInitBot() {
    // In review mode the houses stay empty; the bot houses are filled once the variant has its bots.
    if (AppRemoteDatas_Qv::Current().ReviewConfig) engine::Debug::Log("[WorldManager] review mode: no bots");
    co_await engine::WaitSecondsRealtime(kInitDelay);
    if (GameplayManager_Qv* gameplay = GameplayManager_Qv::Ins()) gameplay->IsInitialized = true;
}

}  // namespace variant
