#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/TextMesh.h"
#include "game/Gameplay/Worker/House/HouseLockerBrk_Qv.h"
#include "game/Gameplay/World Button/AddBarrierTimeButtonBrk_Qv.h"

namespace game {

// The "+N minutes" offer of a house: a rewarded video extends its barrier.
class AddBarrierTimeBrk_Qv : public engine::Component {
public:
    static constexpr const char* kAdLocation = "add_barrier_time";

    engine::Ref<engine::TextMesh> timeText;
    engine::Ref<HouseLockerBrk_Qv> locker;
    engine::Ref<AddBarrierTimeButtonBrk_Qv> addTimeButton;
    int timeAdd = 7;  // minutes

    void ClickAddTime();

protected:
    void Start() override;
    void OnEnable() override;

private:
    engine::Routine IEUpdateTime();
};

}  // namespace game
