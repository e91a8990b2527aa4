/*
 * Sets up a world scene's houses and then drives the bots living in them. Start empties the houses
 * and hands the world to the gameplay manager; Update stays idle until that manager reports itself
 * initialized, then runs the steal check and the worker refresh, each behind its own timer. House
 * lists are rebuilt from `type` on each call, so a house that changes type shows up in the next
 * one.
 */
#include "game/Gameplay/Manager/WorldManagerBrk_Qv.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/Scripts/Extensions/ListExtension.h"
#include "game/Data/Level/CurrentWorld.h"
#include "game/Data/Level/GameAnalytics.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Worker/Bot/PlayerBotBrk_Qv.h"
#include "game/Gameplay/Worker/House/HouseLockerBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Gameplay/World/VirtualCameraControllerBrk_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"

namespace game {

std::vector<WorkerHouseBrk_Qv*> WorldManagerBrk_Qv::EmptyHouses() const {
    std::vector<WorkerHouseBrk_Qv*> empty;
    for (const auto& house : houses) {
        // The returned pointers do not own the houses, so use them at once rather than storing
        // them.
        if (house && house->type == HouseType::Empty) empty.push_back(house.get());
    }
    return empty;
}

WorkerHouseBrk_Qv* WorldManagerBrk_Qv::GetEmptyHouse() const {
    return foundation::ListExtension::RandomElement(EmptyHouses());
}

void WorldManagerBrk_Qv::Update() {
    if (!GameplayManagerBrk_Qv::Initialized()) return;
    CheckSteal();
    RefreshBotWorkers();
}

std::vector<WorkerHouseBrk_Qv*> WorldManagerBrk_Qv::GetBotHouses() const {
    std::vector<WorkerHouseBrk_Qv*> bots;
    for (const auto& house : houses) {
        if (house && house->type == HouseType::Bot_Qv) bots.push_back(house.get());
    }
    return bots;
}

bool WorldManagerBrk_Qv::HasStealingBot() const {
    for (const WorkerHouseBrk_Qv* house : GetBotHouses()) {
        if (house->OwnerBot && house->OwnerBot->CanSteal) return true;
    }
    return false;
}

// Goes by InStealZone, while HasStealingBot goes by CanSteal. A bot that may steal but is outside
// a zone counts there and is left out here.
std::vector<PlayerBotBrk_Qv*> WorldManagerBrk_Qv::StealingBots() const {
    std::vector<PlayerBotBrk_Qv*> bots;
    for (const WorkerHouseBrk_Qv* house : GetBotHouses()) {
        if (house->OwnerBot && house->OwnerBot->InStealZone) bots.push_back(house->OwnerBot.get());
    }
    return bots;
}

void WorldManagerBrk_Qv::CheckSteal() {
    // The steal timer is not polled until the earnings reach the threshold; earnings equal to it
    // are enough.
    if (!data || data->TotalMoneyEarned() < stealThreshold) return;
    if (!updateStealTimer.Call()) return;
    // A wave lasts as long as some bot house's owner has CanSteal set. Until then the timer is
    // reset and no further bots are picked.
    if (HasStealingBot()) {
        updateStealTimer.ResetNextTime();
        return;
    }
    for (WorkerHouseBrk_Qv* house :
         foundation::ListExtension::RandomElements(GetBotHouses(), std::max(0, maxBotSteal), false)) {
        if (house->OwnerBot) house->OwnerBot->CanSteal = true;
        if (house->locker) house->locker->Lock();
    }
}

void WorldManagerBrk_Qv::RefreshBotWorkers() {
    if (!refreshWorkerTimer.Call()) return;
    const auto world = CurrentWorld::Get();
    if (!world) return;
    // Fetched once per pass, so the bot houses all choose from the same list.
    const auto buyable = world->CanBotHaveWorkers();
    for (const auto& house : houses) {
        if (house && house->type == HouseType::Bot_Qv) house->RefreshBotWorker(buyable);
    }
}

void WorldManagerBrk_Qv::Start() {
    const DataManagerBrk_Qv* dataManager = DataManagerBrk_Qv::Ins();
    // The data must be loaded before this scene starts; otherwise the houses are left as they are
    // and InitMap is not called.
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

void WorldManagerBrk_Qv::PlayCutScene(std::function<void()> finish) {
    // `finish` runs only if there is a cut scene to play, so a caller without one has to continue
    // by itself.
    if (cutScene) StartCoroutine(IEPlayCutScene(std::move(finish)));
}

engine::Routine WorldManagerBrk_Qv::IEPlayCutScene(std::function<void()> finish) {
    // Both refs are tested again after the wait, because the scene objects may be gone by then.
    // `finish` is taken by value so that the coroutine owns it across the wait.
    const engine::Ref<engine::CutsceneDirector> director = cutScene;
    const VirtualCameraControllerBrk_Qv* rig = VirtualCameraControllerBrk_Qv::Ins();
    const engine::Ref<engine::GameObject> rigObject(rig ? &rig->gameObject() : nullptr);
    director->Play();
    if (rigObject) rigObject->SetActive(false);
    director->gameObject().SetActive(true);
    co_await engine::WaitSeconds(static_cast<float>(director->duration));
    if (director) director->gameObject().SetActive(false);
    if (rigObject) rigObject->SetActive(true);
    // Called after the camera rig is active again, so the callback can already work with the rig.
    if (finish) finish();
    GameAnalytics::Log("complete_cut_scene");
}

}  // namespace game
