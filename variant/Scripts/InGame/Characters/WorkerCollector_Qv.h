#pragma once

#include "engine/core/Ref.h"
#include "engine/resources/Prefab.h"
#include "variant/Scripts/InGame/Characters/ItemStorage_Qv.h"

namespace variant {

class Worker_Qv;

// The carry slot of a variant character, the player's or a bot's: at most one worker, which it refers to
// but does not own (the worker belongs to its pool). The worker sits on Slot().
class WorkerCollector_Qv : public ItemStorage_Qv {
public:
    engine::Prefab disapearEffect;  // pooled, played where a worker leaves the slot
    engine::Ref<Worker_Qv> CollectedWorker;

    void Collect(Worker_Qv* worker);
    // The held worker (or none), no longer held; the disappear effect plays either way.
    engine::Ref<Worker_Qv> Pop();
    void PlayDissapearEffect();
    void UpdateSlot() override;
};

}  // namespace variant
