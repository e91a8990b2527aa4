#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/resources/Prefab.h"
#include "foundation/Scripts/Common/DelayCaller.h"
#include "variant/Scripts/Datas/WorkerData_Qv.h"
#include "variant/Scripts/InGame/Map/IPlayerEnterTrigger_Qv.h"
#include "variant/Scripts/InGame/Map/IPlayerExitTrigger_Qv.h"

namespace engine {
class Transform;
}

namespace variant {

class TriggerAdsButton_Qv;
class WatchAdsButton_Qv;
class Worker_Qv;

// A map spot where one fixed worker stands on show, paid for in watched videos through the shared wallet:
// by standing in the spot until its count-down fills, or by a click, as the remote switch says. The
// worker walks into the player's house, and a new copy stands on the spot at the respawn clock's next
// firing.
class GetWorkerPoint_Qv : public engine::Component,
                          public IPlayerEnterTrigger_Qv,
                          public IPlayerExitTrigger_Qv {
public:
    static constexpr int kCountDownType = 0;
    static constexpr int kClickType = 1;
    // The push that sends the player out of the spot once the count-down has filled, per frame time.
    static constexpr float kPushBack = 2000.f;

    WorkerData_Qv::Ptr data;
    engine::Prefab workerTemplate;  // a Worker_Qv
    engine::Ref<engine::Transform> spawnPoint;
    int typeWatchAds = kCountDownType;
    engine::Ref<TriggerAdsButton_Qv> triggerAds;
    engine::Ref<WatchAdsButton_Qv> watchAds;
    engine::Ref<Worker_Qv> worker;
    foundation::DelayCaller callSpawn;
    bool readySpawn = false;

    // A worker left the spot for the player's house.
    static inline engine::Event<const WorkerData_Qv&> OnGot;

    void SetupAds();
    void ActionAds(bool active);
    void ActiveAndDeactiveAds(bool active);
    void ReSpawn();
    void Get();
    void OnPlayerEnter(Player_Qv& player) override;
    void OnPlayerExit(Player_Qv& player) override;

protected:
    void Start() override;
    void Update() override;

private:
    void SpawnWorker();
    void StartFill();
    void OnCountDownFilled(engine::Ref<Player_Qv> player);
    engine::Ref<Player_Qv> fillFor;  // entered; the fill waits for the button to show
};

}  // namespace variant
