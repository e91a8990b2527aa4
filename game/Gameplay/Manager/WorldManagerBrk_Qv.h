#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/resources/Prefab.h"
#include "foundation/Scripts/Common/RandomCooldownTimer.h"
#include "foundation/Scripts/Ultilities/NameDatas.h"
#include "game/Gameplay/World/BuyTutorialBrk_Qv.h"

namespace game {

class WorldDataBrk_Qv;
class WorkerHouseBrk_Qv;

// A world scene's manager: it knows the scene's houses, empties them at load and hands the world to the
// gameplay manager, which makes one of them the player's.
class WorldManagerBrk_Qv : public engine::Component {
public:
    std::shared_ptr<WorldDataBrk_Qv> data;
    std::vector<engine::Ref<WorkerHouseBrk_Qv>> houses;
    engine::Prefab botTemplate;  // of a PlayerBotBrk_Qv
    std::shared_ptr<ZdBot::NameDatas> nameData;
    foundation::RandomCooldownTimer refreshWorkerTimer;
    int botHouseNumb = 0;
    int maxBotSteal = 0;
    // updateStealTimer, stealThreshold, refreshWorkerTimer and cutScene join with the bots and the cut scene.
    engine::Ref<BuyTutorialBrk_Qv> stealTutorial;

    int EmptyCount() const { return static_cast<int>(EmptyHouses().size()); }
    std::vector<WorkerHouseBrk_Qv*> EmptyHouses() const;
    // A random empty house; null when none is left.
    WorkerHouseBrk_Qv* GetEmptyHouse() const;

    void ShowStealTutorial() {
        if (stealTutorial) stealTutorial->Show();
    }
    void StopStealTutorial() {
        if (stealTutorial) stealTutorial->Stop();
    }

    // Every bot house swaps or adds one worker when the refresh timer fires.
    void RefreshBotWorkers();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
