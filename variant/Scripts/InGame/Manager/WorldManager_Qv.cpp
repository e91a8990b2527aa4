/*
 * Fills a world's houses with bots and later sends some of them out to steal. Start empties the
 * houses and hands over to the gameplay manager, whose later call to InitBot starts the coroutine
 * that fills them one after another. A house's type is the shared state: the empty and bot lists
 * are filtered from it afresh on each call, so a house changes list as soon as its type changes.
 * CheckSteal runs every frame and passes through a chain of conditions before it starts a wave.
 */
#include "variant/Scripts/InGame/Manager/WorldManager_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/Scripts/Extensions/ListExtension.h"
#include "foundation/Scripts/Pool/PoolObjects.h"
#include "variant/Scripts/Datas/ListWorkerData_Qv.h"
#include "variant/Scripts/Datas/WorldData_Qv.h"
#include "variant/Scripts/InGame/Characters/PlayerBot_Qv.h"
#include "variant/Scripts/InGame/Manager/AppRemoteDatas_Qv.h"
#include "variant/Scripts/InGame/Manager/DataManager_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldLoader_Qv.h"
#include "variant/Scripts/InGame/Map/HouseLocker_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerHouse_Qv.h"

namespace variant {
namespace {
// Missing houses are skipped, so callers get no null entries. The pointers do not keep houses
// alive and should not be held across a coroutine wait.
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

bool WorldManager_Qv::HasStealingBot() const {
    for (const WorkerHouse_Qv* house : GetBotHouses()) {
        if (house->OwnerBot && house->OwnerBot->CanSteal) return true;
    }
    return false;
}

void WorldManager_Qv::AddTimeSteal() {
    // Both values feed the pause in CheckSteal: the count decides whether it applies, the time
    // when it ends.
    ++stealCount;
    lastTimeSteal = engine::Time::time();
}

void WorldManager_Qv::Start() {
    const DataManager_Qv* dataManager = DataManager_Qv::Ins();
    if (!dataManager || !dataManager->IsLoaded) return;
    // Emptied before InitMap because houses are handed out from those of the empty type; one still
    // marked otherwise would be passed over.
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
        // Fixed before the loop, since the number of empty houses shrinks as bots move in. With 8
        // empty and botHouseNumb at 5, five are set up; with 3 empty, three.
        const int count = std::min(EmptyCount(), botHouseNumb);
        const auto world = WorldLoader_Qv::CurrentWorld();
        const std::vector<WorkerData_Qv::Ptr> buyable = world && world->Workers
                                                            ? world->Workers->GetBotBuyableWorkers()
                                                            : std::vector<WorkerData_Qv::Ptr>{};
        for (int i = 0; i < count; ++i) {
            co_await InitBotHouse(engine::Ref<WorkerHouse_Qv>(GetEmptyHouse()), buyable);
            co_await engine::EndOfFrame();
        }
    }
    // Reached in review mode too, so a world without bots is also marked as initialised.
    co_await engine::WaitSecondsRealtime(kInitDelay);
    if (GameplayManager_Qv* gameplay = GameplayManager_Qv::Ins()) gameplay->IsInitialized = true;
}

engine::Routine WorldManager_Qv::InitBotHouse(engine::Ref<WorkerHouse_Qv> botHouse,
                                              std::vector<WorkerData_Qv::Ptr> buyableWorkers) {
    if (!botHouse) co_return;
    auto* bot = foundation::PoolObjects::Ins().Spawn<PlayerBot_Qv>(botTemplate, &transform());
    if (!bot) {
        engine::Debug::LogErrorFormat("[WorldManager] '{}' has no bot template; house '{}' stays empty",
                                      name(), botHouse->name());
        co_return;
    }
    // Bot or house may be destroyed during the waits below, so both are held by reference and
    // checked again after each one.
    const engine::Ref<PlayerBot_Qv> held(bot);
    bot->Init(botHouse->StartPoint ? botHouse->StartPoint->position() : botHouse->transform().position());
    bot->SetHouse(*botHouse);
    co_await engine::EndOfFrame();
    if (!held || !botHouse) co_return;
    co_await botHouse->IEInitBotHouse(*held, std::move(buyableWorkers));
    if (!held || !botHouse) co_return;
    // An empty name list names nobody.
    const std::string botName =
        nameData ? foundation::ListExtension::RandomElement(nameData->Names) : std::string();
    botHouse->SetName(botName);
    held->SetName(botName);
}

void WorldManager_Qv::CheckSteal() {
    // Without world data there is no stealing at all, as the earnings cannot be compared with the
    // threshold.
    if (!data || data->TotalMoneyEarned() < stealThreshold) return;
    // Once enough thefts have succeeded since the last wave, the next has to wait. With
    // maxTimeSteal 3 and delaySteal 60, a third theft at 200 blocks new waves until 260; with only
    // two, this line holds nothing back.
    if (stealCount >= maxTimeSteal && engine::Time::time() < lastTimeSteal + delaySteal) return;
    if (!updateStealTimer.Call()) return;
    if (HasStealingBot()) {
        // The due turn is given up while a bot is still out, and the timer is set anew. The theft
        // count stays, as no new wave began.
        updateStealTimer.ResetNextTime();
        return;
    }
    // Counting starts over with each wave, so thefts from earlier waves do not bring on the pause.
    stealCount = 0;
    for (WorkerHouse_Qv* house :
         foundation::ListExtension::RandomElements(GetBotHouses(), maxBotSteal, false)) {
        // CanSteal is also what HasStealingBot looks for, so setting it blocks further waves until
        // no bot house has an owner with it set.
        if (house->OwnerBot) house->OwnerBot->CanSteal = true;
        if (house->locker) house->locker->Lock();
    }
}

}  // namespace variant
