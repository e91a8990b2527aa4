#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"
#include "foundation/Scripts/Common/FixedCooldownTimer.h"
#include "game/Gameplay/Worker/House/HouseLockerBrk_Qv.h"
#include "game/Gameplay/Worker/House/HouseType.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/TogglerGroup_Qv.h"

namespace game {

// One house plot of a world scene. The world manager empties every house at load, then makes one the
// player's and some the bots'; the toggler group shows which (state 1 for the player's house).
class WorkerHouseBrk_Qv : public engine::Component {
public:
    static constexpr const char* kPlayerHouseName = "YOUR HOUSE";

    // slots join with WorkerSlotBrk_Qv.
    // savers join with WorkerSlotSaverBrk_Qv.
    engine::Ref<HouseLockerBrk_Qv> locker;
    engine::Ref<TogglerGroup_Qv> toggler;
    engine::Ref<engine::TextMesh> nameText;
    // stealTutorial joins with TutorialPointBrk_Qv.
    foundation::FixedCooldownTimer notifyTimer;
    engine::Ref<engine::Transform> StartPoint;
    engine::Ref<engine::Transform> StealPoint;
    HouseType type = HouseType::Empty;
    // OwnerBot joins with PlayerBotBrk_Qv.

    void Empty();
    void InitPlayerHouse();
    void SetName(const std::string& houseName);

private:
    void SetTogglerState(bool state);
    bool warnedNoToggler = false;
    bool warnedNoBoard = false;
};

}  // namespace game
