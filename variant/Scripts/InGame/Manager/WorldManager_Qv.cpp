#include "variant/Scripts/InGame/Manager/WorldManager_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/Scripts/Extensions/ListExtension.h"
#include "foundation/Scripts/Pool/PoolObjects.h"
#include "foundation/Scripts/Pool/RecyclableObject.h"
#include "variant/Scripts/Datas/ListWorkerData_Qv.h"
#include "variant/Scripts/Datas/WorldData_Qv.h"
#include "variant/Scripts/InGame/Manager/AppRemoteDatas_Qv.h"
#include "variant/Scripts/InGame/Manager/DataManager_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldLoader_Qv.h"
#include "variant/Scripts/InGame/Map/HouseLocker_Qv.h"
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
    if (AppRemoteDatas_Qv::Current().ReviewConfig) {
        engine::Debug::Log("[WorldManager] review mode: no bots");
    } else {
        const int count = std::min(EmptyCount(), botHouseNumb);
        const auto world = WorldLoader_Qv::CurrentWorld();
        std::vector<WorkerData_Qv::Ptr> buyable;
        if (world && world->Workers) buyable = world->Workers->GetBotBuyableWorkers();
        for (int i = 0; i < count; ++i) {
            WorkerHouse_Qv* house = GetEmptyHouse();
            if (!house) break;
            co_await InitBotHouse(engine::Ref<WorkerHouse_Qv>(house), buyable);
            co_await engine::EndOfFrame();
        }
    }
    co_await engine::WaitSecondsRealtime(kInitDelay);
    if (GameplayManager_Qv* gameplay = GameplayManager_Qv::Ins()) gameplay->IsInitialized = true;
}

engine::Routine WorldManager_Qv::InitBotHouse(engine::Ref<WorkerHouse_Qv> botHouse,
                                              std::vector<WorkerData_Qv::Ptr> buyableWorkers) {
    engine::GameObject* bot = nullptr;
    if (botTemplate && botHouse) {
        auto* body =
            foundation::PoolObjects::Ins().Spawn<foundation::RecyclableObject>(botTemplate, &transform());
        if (body && botHouse->StartPoint) body->transform().SetPosition(botHouse->StartPoint->position());
        if (body) bot = &body->gameObject();
    }
    const engine::Ref<engine::GameObject> botRef(bot);
    co_await engine::EndOfFrame();
    if (!botHouse) co_return;
    // The house is claimed before its first frame's wait, so the next draw never picks it again.
    co_await botHouse->IEInitBotHouse({}, std::move(buyableWorkers));
    if (!botHouse) co_return;
    const std::string botName = RandomName();
    botHouse->SetName(botName);
    OnBotHouseReady.Invoke(*botHouse, botRef.get(), botName);
}

std::string WorldManager_Qv::RandomName() const {
    if (!nameData || nameData->Names.empty()) return "";
    return foundation::ListExtension::RandomElement(nameData->Names);
}

void WorldManager_Qv::CheckSteal() {
    if (!data || data->TotalMoneyEarned() < stealThreshold) return;
    if (stealCount >= maxTimeSteal && engine::Time::time() < lastTimeSteal + delaySteal) return;
    if (!updateStealTimer.Call()) return;
    if (HasStealingBot()) {
        updateStealTimer.ResetNextTime();
        return;
    }
    stealCount = 0;
    for (WorkerHouse_Qv* house :
         foundation::ListExtension::RandomElements(GetBotHouses(), maxBotSteal, false)) {
        if (house->locker) house->locker->Lock();
        OnSendStealers.Invoke(*house);
    }
}

}  // namespace variant
