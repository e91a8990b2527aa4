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

namespace variant {

class WorkerHouse_Qv;
class WorldData_Qv;

// A variant world scene's room manager: at the scene's start it empties every house and hands itself to
// the gameplay manager, which gives the player one of them; then it sets up the bot houses and lets the
// loading screen close by marking the gameplay manager initialised half a second of real time later.
// The bots that fill the other houses and go stealing join it with PlayerBot_Qv.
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
    // Starts setting up the bot houses; the gameplay manager calls it once the player has a house.
    void InitBot();
    // A bot has brought a stolen worker home.
    void AddTimeSteal();

protected:
    void Start() override;

private:
    engine::Routine IEInitBot();
};

}  // namespace variant
