#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/resources/Prefab.h"
#include "game/Player/CollectableWorker.h"
#include "game/Player/ItemStorageBrk_Qv.h"

namespace game {

// The carry slot of a character: holds at most one worker, which it refers to but does not own (the
// worker belongs to its pool).
class WorkerCollectorBrk_Qv : public ItemStorageBrk_Qv {
public:
    engine::Prefab disapearEffect;
    bool isPlayer = false;  // the player's collector logs its drops
    engine::Ref<CollectableWorker> CollectedWorker;

    // A worker from the field went back on the ground while the steal or jump tutorial is unfinished:
    // the player's house stops its deposit tutorial and the steal tutorial shows again. Any carrier's
    // drop raises it.
    static inline engine::Event<> OnDropWhileTutorial;

    void Collect(CollectableWorker* worker);
    void UpdateSlot() override;
    // The held worker (or none), now no longer held; the disappear effect plays either way.
    engine::Ref<CollectableWorker> Pop();
    // Sends the held worker back to its pool.
    void Clear();
    // A worker from a house slot goes back there, a stolen one stays carried, a field worker goes back on
    // the ground.
    void TryDrop();
};

}  // namespace game
