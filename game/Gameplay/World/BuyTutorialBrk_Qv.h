#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Gameplay/World/TutorialLine_Qv.h"

namespace game {

class WorkerDataBrk_Qv;
class ListWorkerDataBrk_Qv;
class WorkerGeneratorBrk_Qv;
class WorkerBrk_Qv;

// The field guide: until the first worker is brought home, a line leads from the player to the nearest
// worker on the field. The player's carrying switches it off and on.
class BuyTutorialBrk_Qv : public engine::Component {
public:
    // Set in the scene; the live game reads none of these three.
    std::shared_ptr<WorkerDataBrk_Qv> workerData;
    std::shared_ptr<ListWorkerDataBrk_Qv> list;
    int showNumb = 0;

    engine::Ref<TutorialLine_Qv> line;
    engine::Ref<WorkerGeneratorBrk_Qv> generator;
    bool needShow = false;
    engine::Ref<WorkerBrk_Qv> buyingWorker;

    void Show() { needShow = true; }
    void Stop() { needShow = false; }

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
