#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/resources/Prefab.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "foundation/Scripts/Common/RandomCooldownTimer.h"
#include "foundation/Scripts/Ultilities/NameDatas.h"
#include "variant/Scripts/Datas/WorkerData_Qv.h"

namespace variant {

class WorkerHouse_Qv;
class WorldData_Qv;

// A variant world scene's room manager: at the scene's start it empties every house and hands itself to
// the gameplay manager, which gives the player one of them; then it gives up to botHouseNumb of the rest
// to rival bots, one a frame (none in review mode), and lets the loading screen close by marking the
// gameplay manager initialised half a second of real time later. During play, once the world has earned
// stealThreshold, it sends a random group of bots stealing whenever its timer falls due and no bot is out
// already, locking their houses while they are away.
class WorldManager_Qv : public engine::Component {
public:
    static constexpr float kInitDelay = 0.5f;  // real seconds after the last bot house

    std::shared_ptr<WorldData_Qv> data;  // its total earnings unlock stealing
    std::vector<engine::Ref<WorkerHouse_Qv>> houses;
    engine::Prefab botTemplate;
    std::shared_ptr<ZdBot::NameDatas> nameData;
    int botHouseNumb = 0;
    int maxBotSteal = 0;
    foundation::RandomCooldownTimer updateStealTimer;
    foundation::BigNumber stealThreshold;
    int maxTimeSteal = 0;
    float delaySteal = 0.f;
    int stealCount = 0;
    float lastTimeSteal = 0.f;

    std::vector<WorkerHouse_Qv*> EmptyHouses() const;
    int EmptyCount() const { return static_cast<int>(EmptyHouses().size()); }
    // A random empty house; null when none is left.
    WorkerHouse_Qv* GetEmptyHouse() const;
    std::vector<WorkerHouse_Qv*> GetBotHouses() const;
    bool HasStealingBot() const;
    // Starts setting up the bot houses; the gameplay manager calls it once the player has a house.
    void InitBot();
    // A bot has brought a stolen worker home.
    void AddTimeSteal();

    engine::Routine InitBotHouse(engine::Ref<WorkerHouse_Qv> botHouse,
                                 std::vector<WorkerData_Qv::Ptr> buyableWorkers);
    // One frame's look at whether a steal wave is due.
    void CheckSteal();

protected:
    void Start() override;
    void Update() override { CheckSteal(); }

private:
    engine::Routine IEInitBot();
};

}  // namespace variant
