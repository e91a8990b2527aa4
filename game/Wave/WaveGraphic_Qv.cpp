/*
 * Keeps at most one pooled model for the wave. Awake adopts one the template already carries, so
 * that the first ChangeModel can recycle it before spawning the new kind's.
 */
#include "game/Wave/WaveGraphic_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/Scripts/Pool/PoolObjects.h"

namespace game {

void WaveGraphic_Qv::Awake() {
    if (Model) return;
    // The wave itself is a pooled object too: only what hangs under it counts as its model.
    for (foundation::RecyclableObject* candidate :
         GetComponentsInChildren<foundation::RecyclableObject>(true)) {
        if (&candidate->gameObject() == &gameObject()) continue;
        Model = candidate;
        return;
    }
}

void WaveGraphic_Qv::ChangeModel(const DisasterData_Qv::Ptr& wave) {
    CurrentWave = wave;
    if (Model) {
        // The old model goes back to the pool and Model is cleared before OnDestroyOldModel runs,
        // so a handler sees no model but already the new CurrentWave.
        Model->Recycle();
        Model.reset();
        if (OnDestroyOldModel) OnDestroyOldModel();
    }
    if (!wave || !wave->DisasterTemplate) {
        engine::Debug::LogErrorFormat("[WaveGraphic] '{}' has no kind or no model template; it travels bare",
                                      gameObject().name());
        return;
    }
    auto* model = foundation::PoolObjects::Ins().Spawn<foundation::RecyclableObject>(
        wave->DisasterTemplate, main ? main.get() : &transform());
    if (!model) return;
    // A reused model may still have the scale of its last use.
    model->transform().SetLocalScale(engine::Vector3::one);
    Model = model;
}

}  // namespace game
