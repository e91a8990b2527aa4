#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/resources/Prefab.h"
#include "game/Data/Level/WorkerDataBrk_Qv.h"
#include "game/Player/CollectableWorker.h"

namespace engine {
class GameObject;
}

namespace game {

class CharacterGraphicBrk_Qv;
class WorldButtonBrk_Qv;
class WorkerInforBarBrk_Qv;
class WorkerSlotBrk_Qv;
class WorkerGeneratorBrk_Qv;

// One worker in the world: waiting on the field, carried, or seated in a house slot. Pooled; the owner
// that spawned it hears of its return through OnCollected.
class WorkerBrk_Qv : public CollectableWorker {
public:
    engine::Ref<CharacterGraphicBrk_Qv> graphic;
    engine::Ref<engine::Transform> scaleGroup;
    engine::Ref<WorldButtonBrk_Qv> buyButton;
    engine::Ref<WorkerInforBarBrk_Qv> inforBar;
    engine::Ref<engine::Transform> inforBarAnchor;
    std::vector<engine::Prefab> auraTemplates;
    std::vector<engine::Prefab> qualityAuraTemplates;
    std::vector<engine::Prefab> qualityZoneTemplates;
    float sizeUp = 0.f;
    float baseSize = 1.f;
    engine::AudioClipPtr buySound;
    engine::Ref<engine::Transform> auraParent;
    engine::Ref<engine::Transform> zoneParent;
    engine::Ref<engine::GameObject> nearestGroup;
    engine::Prefab wakeZone;
    engine::Prefab dissapearEffect;
    engine::Ref<foundation::RecyclableObject> aura;
    engine::Ref<foundation::RecyclableObject> qualityAura;
    engine::Ref<foundation::RecyclableObject> qualityZone;

    WorkerDataBrk_Qv::Ptr Data;
    engine::Ref<WorkerSlotBrk_Qv> CurrentSlot;
    bool BeCollected = false;
    // Raised when the worker returns to the pool; cleared at every spawn, so only its latest owner hears.
    std::function<void(WorkerBrk_Qv&)> OnCollected;
    bool isNearest = true;

    void OnSpawn() override;
    void OnRecycled() override;

    void SetCollected(bool value);
    void SetSteal(bool value);
    void SetData(WorkerDataBrk_Qv::Ptr data);
    void EnterCollectablePool(WorkerGeneratorBrk_Qv* generator, float lifetime);
    void Collect();
    void EnterSlot(engine::Transform& slot) override;
    void BeDrop(engine::Transform& target) override;
    void BackToLastSlot() override;
    void StealSuccess() override { SetSteal(true); }
    void SpawnWakeZone();
    void SetNearest(bool value);
    void SpawnAura(int rarity);
    void UpdateRarity(int) {}
    void WaitRecycle(float time);

    // Its theft is complete: the countdown and name are hidden.
    bool BeStealed() const override { return beStealed; }
    bool HasCurrentSlot() const override { return static_cast<bool>(CurrentSlot); }
    std::string DataID() const override { return Data ? Data->ID : std::string(); }
    // The despawn countdown's seconds left; 0 when none runs.
    float RemainingTime() const { return remainingTime; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ClearState();
    engine::Routine IEWaitRecycle(float time);
    void SpawnDissapearEffect();

    bool beStealed = false;
    float remainingTime = 0.f;
    engine::Coroutine recycleRoutine;
};

}  // namespace game
