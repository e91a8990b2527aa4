#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace variant {

class Player_Qv;
class Worker_Qv;

// A seat of a house, as far as a worker is seated in it, carried off by a thief and brought back. Its
// buttons, money producer, lucky egg and saver join it with their own classes.
class WorkerSlot_Qv : public engine::Component {
public:
    engine::Ref<engine::Transform> characterSlot;  // where the worker sits; the slot itself when unset
    engine::Ref<Worker_Qv> worker;
    engine::Ref<Player_Qv> StealingPlayer;
    bool IsStealing = false;
    bool IsSkipping = false;

    engine::Event<Worker_Qv&> OnSetWorker;
    engine::Event<Worker_Qv*> OnRemoveWorker;  // none after a steal

    // The slot is the worker's from now on, before it arrives.
    void SetWorker(Worker_Qv& w);
    // The worker has arrived: it is seated.
    void WorkerEnter(Worker_Qv& w);
    // The stolen worker was delivered elsewhere or has come back: the steal is over.
    void FinishSteal();
};

}  // namespace variant
