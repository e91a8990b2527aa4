#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "game/Gameplay/World/TutorialLine_Qv.h"
#include "variant/Scripts/Datas/WorkerData_Qv.h"

namespace variant {

class Player_Qv;
class Worker_Qv;

// The buy guide: while fewer than showNumb of its worker were bought and the world's money covers its
// price, a line leads from the player to the nearest such worker on the conveyor. It never ends by
// itself; it only stops drawing while either condition fails.
class BuyTutorial_Qv : public engine::Component {
public:
    WorkerData_Qv::Ptr workerData;
    engine::Ref<game::TutorialLine_Qv> line;
    int showNumb = 1;
    bool canShow = false;
    bool needShow = false;
    engine::Ref<Worker_Qv> buyingWorker;

    // Enough of the guide's worker were bought: it has nothing more to show.
    static inline engine::Event<const WorkerData_Qv&> OnFinished;

    Player_Qv* player() const;
    void OnChangeMoney(const foundation::BigNumber& money);
    void OnBoughtWorker(const WorkerData_Qv& data, int total);
    void UpdateTuts();
    bool NeedRefreshWorker() const;

protected:
    void Start() override;
    void Update() override { UpdateTuts(); }

private:
    Worker_Qv* NearestWorker() const;
    engine::Subscription onChangeMoney;
    engine::Subscription onBoughtWorker;
};

}  // namespace variant
