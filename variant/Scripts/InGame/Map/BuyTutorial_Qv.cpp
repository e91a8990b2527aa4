/*
 * Draws a guide line from the player to the nearest worker of one kind while two flags hold.
 * Events keep the flags current: money changes set canShow and purchases set needShow. UpdateTuts
 * runs every frame, combines both flags and picks the target afresh, so the line follows moving
 * workers and switches when another comes closer.
 */
#include "variant/Scripts/InGame/Map/BuyTutorial_Qv.h"

#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "variant/Scripts/Datas/WorldData_Qv.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Characters/Worker_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldLoader_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerGenerator_Qv.h"

namespace variant {

Player_Qv* BuyTutorial_Qv::player() const {
    GameplayManager_Qv* gameplay = GameplayManager_Qv::Ins();
    return gameplay ? gameplay->player.get() : nullptr;
}

void BuyTutorial_Qv::Start() {
    if (!workerData) {
        engine::Debug::LogWarning("[BuyTutorial] " + gameObject().name() + ": no worker to guide to");
        return;
    }
    needShow = workerData->BoughtCount() < showNumb;
    // The current money is applied by hand because the subscription below reports only later
    // changes.
    if (const auto world = WorldLoader_Qv::CurrentWorld()) OnChangeMoney(world->Money());
    onChangeMoney = WorldData_Qv::OnChangeMoney.Subscribe(
        [this](const foundation::BigNumber& money) { OnChangeMoney(money); });
    onBoughtWorker = WorkerData_Qv::OnUpdateBoughtCount.Subscribe(
        [this](const WorkerData_Qv& data, int total) { OnBoughtWorker(data, total); });
}

void BuyTutorial_Qv::OnChangeMoney(const foundation::BigNumber& money) {
    // Money equal to the price is enough: a price of 100 with 100 in hand shows the guide.
    canShow = workerData && workerData->Price <= money;
}

void BuyTutorial_Qv::OnBoughtWorker(const WorkerData_Qv& data, int total) {
    if (!workerData || !data.HasSameID(workerData->ID)) return;
    const bool wasShown = needShow;
    needShow = total < showNumb;
    // Raised only on the step from needed to not needed. With showNumb 1, a total going from 0 to
    // 1 raises it, and a further purchase to 2 does not.
    if (wasShown && !needShow) OnFinished.Invoke(data);
}

void BuyTutorial_Qv::UpdateTuts() {
    if (!line) return;
    // A missing player counts like a failed condition: no worker is chosen and the line is
    // cleared.
    Player_Qv* who = needShow && canShow ? player() : nullptr;
    buyingWorker = who ? NearestWorker() : nullptr;
    if (buyingWorker) {
        line->SetTarget(&who->transform(), &buyingWorker->transform());
    } else {
        line->ClearTarget();
    }
}

Worker_Qv* BuyTutorial_Qv::NearestWorker() const {
    const WorkerGenerator_Qv* generator = WorkerGenerator_Qv::Ins();
    const Player_Qv* who = player();
    if (!generator || !who || !workerData) return nullptr;
    const engine::Vector3 at = who->transform().position();
    Worker_Qv* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (Worker_Qv* worker : generator->GetWorker(*workerData)) {
        // Squared distance keeps the same order without a square root: an offset of 3 and 4 gives
        // 25. On a tie the worker listed first stays, and an empty list returns null.
        const float distance = (worker->transform().position() - at).sqrMagnitude();
        if (distance < best) {
            best = distance;
            nearest = worker;
        }
    }
    return nearest;
}

bool BuyTutorial_Qv::NeedRefreshWorker() const {
    return !buyingWorker || buyingWorker->isBought || buyingWorker->IsInPool();
}

}  // namespace variant
