#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "variant/Scripts/InGame/Map/IPlayerEnterTrigger_Qv.h"
#include "variant/Scripts/InGame/Map/IPlayerExitTrigger_Qv.h"
#include "variant/Scripts/InGame/Map/TypeWatchAds.h"

namespace engine {
class TextMesh;
}

namespace variant {

class AddBarrierTimeButton_Qv;
class AddBarrierTimeButtonClick_Qv;
class HouseLocker_Qv;

// The add-time point of the player's house: a rewarded video adds some minutes to the barrier (or
// starts a lock of that length). Paid by standing in its area while the ring fills, or by a tap,
// as the remote switch says.
class AddBarrierTime_Qv : public engine::Component,
                          public IPlayerEnterTrigger_Qv,
                          public IPlayerExitTrigger_Qv {
public:
    static constexpr const char* kLocation = "add_barrier_time";

    engine::Ref<engine::TextMesh> timeText;
    engine::Ref<HouseLocker_Qv> locker;
    engine::Ref<AddBarrierTimeButton_Qv> addTimeButton;
    engine::Ref<AddBarrierTimeButtonClick_Qv> watchAds;
    TypeWatchAds typeWatchAds = TypeWatchAds::TriggerAds;
    int timeAdd = 7;  // minutes

    void SetupAds();
    void ClickAddTime();
    void OnPlayerEnter(Player_Qv& player) override;
    void OnPlayerExit(Player_Qv& player) override;

protected:
    void Start() override { SetupAds(); }
    void OnEnable() override;

private:
    engine::Routine IEWaitInit();
    bool CountDownShown() const;
};

}  // namespace variant
