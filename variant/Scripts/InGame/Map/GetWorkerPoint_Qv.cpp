/*
 * Keeps a pooled worker on the spot and moves it into a house slot once its videos are paid.
 * SpawnWorker raises readySpawn and Get drops it, so the flag tells whether there is a worker to
 * sell. Entering only notes the player in fillFor; StartFill, run from Update, begins the
 * count-down when the button shows, OnCountDownFilled spends, and the button's success callback
 * leads to Get. When callSpawn fires, ReSpawn refills an empty spot and brings the button back.
 */
#include "variant/Scripts/InGame/Map/GetWorkerPoint_Qv.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakBind.h"
#include "foundation/Scripts/Pool/PoolObjects.h"
#include "variant/Scripts/InGame/Characters/CharacterGraphic_Qv.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Characters/SimpleCharacterController_Qv.h"
#include "variant/Scripts/InGame/Characters/Worker_Qv.h"
#include "variant/Scripts/InGame/Manager/AppManager_Qv.h"
#include "variant/Scripts/InGame/Manager/AppRemoteDatas_Qv.h"
#include "variant/Scripts/InGame/Manager/DataManager_Qv.h"
#include "variant/Scripts/InGame/Map/TriggerAdsButton_Qv.h"
#include "variant/Scripts/InGame/Map/WatchAdsButton_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerHouse_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerSlot_Qv.h"

namespace variant {
namespace {
// Asked before any video is paid: a watched video always seats its worker.
bool RoomForWorker() {
    // A refusal also shows the player the notice, so callers simply stop on false.
    if (WorkerHouse_Qv::CanAcquireSlot()) return true;
    if (AppManager_Qv* app = AppManager_Qv::Ins()) app->ShowNotify(Worker_Qv::kFullSlotText);
    return false;
}
}  // namespace

// --- Set-up ---

void GetWorkerPoint_Qv::Start() {
    if (!data) {
        engine::Debug::LogErrorFormat("[GetWorkerPoint] '{}' has no worker to offer", name());
        return;
    }
    SpawnWorker();
    SetupAds();
    callSpawn.ResetNextTime();
}

void GetWorkerPoint_Qv::SpawnWorker() {
    // Both callers come in with readySpawn false, so a failed spawn leaves it false and ReSpawn
    // tries again at the clock's next firing.
    Worker_Qv* spawned = foundation::PoolObjects::Ins().Spawn<Worker_Qv>(workerTemplate, spawnPoint.get());
    if (!spawned) {
        engine::Debug::LogErrorFormat("[GetWorkerPoint] '{}': the template gives no worker", name());
        return;
    }
    // A pooled copy can bring a position and rotation from its last use, so both are cleared.
    spawned->transform().SetLocalPosition(engine::Vector3::zero);
    spawned->transform().SetLocalEulerAngles(engine::Vector3::zero);
    spawned->OnCollected = nullptr;  // a pooled copy may still answer to the conveyor
    spawned->SetData(data);
    spawned->SetBuyState(true);
    worker = spawned;
    readySpawn = true;
}

void GetWorkerPoint_Qv::SetupAds() {
    const auto get = engine::WeakBind(this, &GetWorkerPoint_Qv::Get);
    const int price = data ? data->AdsPrice : 0;
    typeWatchAds = AppRemoteDatas_Qv::Current().TriggerAds ? kCountDownType : kClickType;
    if (typeWatchAds == kCountDownType) {
        ActionAds(true);
        if (triggerAds) {
            triggerAds->OnGetSucess = get;
            triggerAds->SetTotal(price);
        }
    } else {
        ActionAds(false);
        if (watchAds) {
            watchAds->OnGetSucess = get;
            // The click route asks for room through this hook; the count-down route asks in
            // OnPlayerEnter and again in OnCountDownFilled.
            watchAds->CanPay = [] { return RoomForWorker(); };
            watchAds->SetTotal(price);
        }
    }
}

// Chooses between the two buttons: false does not hide both, it shows the click button instead. To
// hide or show the one in use, call ActiveAndDeactiveAds.
void GetWorkerPoint_Qv::ActionAds(bool active) {
    if (triggerAds) triggerAds->gameObject().SetActive(active);
    if (watchAds) watchAds->gameObject().SetActive(!active);
}

// Touches only the button that typeWatchAds selects, so the other stays hidden as SetupAds left
// it.
void GetWorkerPoint_Qv::ActiveAndDeactiveAds(bool active) {
    if (typeWatchAds == kClickType) {
        if (watchAds) watchAds->gameObject().SetActive(active);
    } else if (triggerAds) {
        triggerAds->gameObject().SetActive(active);
    }
}

// --- Play ---

void GetWorkerPoint_Qv::OnPlayerEnter(Player_Qv& player) {
    if (!triggerAds || !triggerAds->gameObject().activeInHierarchy() || !readySpawn) return;
    if (!RoomForWorker()) return;
    // The button's own area shows its follower on this same touch, maybe after us: the fill starts once
    // it shows.
    fillFor = &player;
}

void GetWorkerPoint_Qv::StartFill() {
    // Update calls this every frame. Taking the player out of fillFor below makes one entry start
    // one fill, and the wait goes on for as long as the button is not shown.
    if (!fillFor || !triggerAds || !triggerAds->Shown()) return;
    engine::Ref<GetWorkerPoint_Qv> self(this);
    engine::Ref<Player_Qv> who = std::exchange(fillFor, nullptr);
    triggerAds->FillAdsCountDown([self, who] {
        if (self) self->OnCountDownFilled(who);
    });
}

void GetWorkerPoint_Qv::OnCountDownFilled(engine::Ref<Player_Qv> player) {
    if (player) {
        auto* controller = player->gameObject().GetComponent<SCharacter::SimpleCharacterController_Qv>();
        const auto* graphic = player->gameObject().GetComponentInChildren<CharacterGraphic_Qv>();
        if (controller && graphic)
            controller->AddEnvForce(graphic->transform().forward() *
                                    (-kPushBack * engine::Time::deltaTime()));
    }
    DataManager_Qv* wallet = DataManager_Qv::Ins();
    // Room is asked for again because the house may have filled up during the count-down. The push
    // above has already happened, so a refused player is still moved off the spot.
    if (!wallet || !data || !triggerAds || !RoomForWorker()) return;
    // The callback holds the button, not the point; OnGetSucess is itself weakly bound to the
    // point by SetupAds.
    engine::Ref<TriggerAdsButton_Qv> button = triggerAds;
    wallet->SpendAds(data->AdsPrice, triggerAds->location + data->ID, [button] {
        if (button && button->OnGetSucess) button->OnGetSucess();
    });
}

void GetWorkerPoint_Qv::OnPlayerExit(Player_Qv& /*player*/) {
    // Leaving can fall before or during the fill: this drops one still waiting for the button, and
    // StopAdsCountDown ends one already running.
    fillFor = nullptr;
    if (triggerAds && triggerAds->gameObject().activeInHierarchy()) triggerAds->StopAdsCountDown();
}

void GetWorkerPoint_Qv::Get() {
    if (!readySpawn || !worker) return;  // a second answer for the same worker
    // The slot is taken before anything changes, so on failure the worker and its button stay as
    // they were.
    WorkerSlot_Qv* slot = WorkerHouse_Qv::AcquireAvailableSlot();
    if (!slot) {
        engine::Debug::LogErrorFormat("[GetWorkerPoint] '{}': no slot for the paid worker", name());
        return;
    }
    ActiveAndDeactiveAds(false);
    worker->MoveToSlot(*slot);
    // The worker reference still points at the one that has left until the next spawn, so this
    // flag is what turns a second Get away.
    readySpawn = false;
    OnGot.Invoke(*data);
}

void GetWorkerPoint_Qv::Update() {
    StartFill();
    if (callSpawn.Call()) ReSpawn();
}

void GetWorkerPoint_Qv::ReSpawn() {
    // A firing while the worker is still on show does nothing. A worker bought just before a
    // firing is therefore replaced almost at once, and one bought just after it waits for the
    // next.
    if (readySpawn || !data) return;
    SpawnWorker();
    ActiveAndDeactiveAds(true);
}

}  // namespace variant
