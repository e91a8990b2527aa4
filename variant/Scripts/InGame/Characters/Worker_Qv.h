#pragma once

#include <functional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Prefab.h"
#include "engine/tween/Tween.h"
#include "foundation/Scripts/Pool/RecyclableObject.h"
#include "game/Gameplay/Pet/Rarity.h"
#include "variant/Scripts/Datas/SizeRarity.h"
#include "variant/Scripts/Datas/WorkerData_Qv.h"

namespace engine {
class Transform;
}

namespace variant {

class CharacterGraphic_Qv;
class NavmeshAgentController_Qv;
class WorkerInforBar_Qv;
class WorkerSlot_Qv;
class WorldButton_Qv;

// The pooled actor of one worker: it rides the conveyor under its buy button and info bar, is bought
// (by the player with world money, or by a bot), walks over the navigation mesh to a house slot and sits
// there; a thief may carry it off and it may come back. The ad worker point and the slots use it too.
// Pooled copies keep their fields: whoever spawns one sets its data and buy state.
class Worker_Qv : public foundation::RecyclableObject {
public:
    // Longest walk to a slot, in scaled seconds: a slot that cannot be reached gets its worker anyway.
    static constexpr float kMoveToSlotTimeout = 20.f;
    static constexpr float kArriveDistance = 1.f;  // from the slot's move point
    static constexpr const char* kFullSlotText = "Full Slot";
    static constexpr const char* kNoMoneyText = "Not Enough Money";

    engine::Ref<CharacterGraphic_Qv> graphic;
    engine::Ref<WorldButton_Qv> buyButton;
    engine::Ref<NavmeshAgentController_Qv> agent;
    engine::Ref<WorkerInforBar_Qv> inforBar;
    engine::Ref<engine::Transform> inforBarAnchor;
    std::vector<engine::Prefab> auraVFXTemplates;  // one a Rarity value
    float sizeUp = 0.f;                            // scale added a rarity step
    float baseSize = 1.f;                          // a Common worker's scale
    engine::AudioClipPtr buySound;
    engine::Ref<engine::Transform> auraParent;
    WorkerData_Qv::Ptr Data;
    engine::Ref<WorkerSlot_Qv> CurrentSlot;  // set by the slot
    engine::Ref<foundation::RecyclableObject> aura;
    engine::Tween moveTween;
    bool isBought = false;
    bool isRandom = false;  // nothing reads it
    bool isMovingToSlot = false;
    engine::Coroutine ieMoveToSlot;
    // Set by the spawner; called when the worker is bought or leaves the conveyor.
    std::function<void(Worker_Qv&)> OnCollected;

    // The player's purchase went through (the worker is on its way home).
    static inline engine::Event<const WorkerData_Qv&> OnBoughtByPlayer;
    // The worker reached the conveyor's end unbought.
    static inline engine::Event<const WorkerData_Qv&> OnMissed;

    void SetData(WorkerData_Qv::Ptr data);
    void SetBuyState(bool bought);
    // The two legs of the conveyor: start to points[1], then from points[2] to `end`, `speed` seconds each.
    void Move(engine::Vector3 start, engine::Vector3 end, float speed,
              const std::vector<engine::Ref<engine::Transform>>& points);
    void Buy();
    void MoveToSlot(WorkerSlot_Qv& slot);
    void EnterSlot(engine::Transform& slot);
    void BackToLastSlot();
    bool IsMoving() const { return !isBought || isMovingToSlot; }
    void UpdateRarity(game::Rarity rarity);
    void UpdateSizeRarity(SizeRarity rarity);
    void SpawnAura(game::Rarity rarity);
    void SpawnAura(SizeRarity rarity);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine IEMoveToSlot(engine::Ref<WorkerSlot_Qv> slot);
    void EndRide();
    void SetSize(int step);
    void SpawnAuraAt(int index);
};

}  // namespace variant
