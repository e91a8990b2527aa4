#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/resources/Prefab.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "foundation/Scripts/Common/RandomCooldownTimer.h"
#include "foundation/Scripts/Ultilities/NameDatas.h"
#include "variant/Scripts/Datas/WorkerData_Qv.h"

namespace engine {
class GameObject;
}

namespace variant {

class WorkerHouse_Qv;
class WorldData_Qv;

// A variant world scene's room manager: at the scene's start it empties every house and hands itself to
// the gameplay manager, which gives the player one of them; then it fills up to `botHouseNumb` of the
// others for rival bots, one a frame, each with a random name and a few workers, and lets the loading
// screen close by marking the gameplay manager initialised half a second of real time later. During
// play it sends waves of bots out stealing once the world has earned enough, locking their houses.
//
// For the bots: a bot house's bot is made from `botTemplate` (OnBotHouseReady hands it its house and
// name); a wave raises OnSendStealers for each picked house, and a bot reports a steal it brought home
// with AddTimeSteal and whether it is out with SetStealing.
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
    // A bot of some bot house is out stealing.
    bool HasStealingBot() const { return stealingBots > 0; }
    // Starts setting up the bot houses; the gameplay manager calls it once the player has a house.
    void InitBot();
    engine::Routine InitBotHouse(engine::Ref<WorkerHouse_Qv> botHouse,
                                 std::vector<WorkerData_Qv::Ptr> buyableWorkers);
    // A bot has brought a stolen worker home.
    void AddTimeSteal();
    // A bot set out stealing (true) or is back (false).
    void SetStealing(bool out) { stealingBots = out ? stealingBots + 1 : std::max(0, stealingBots - 1); }
    void CheckSteal();

    // A bot house is set up: (the house, its bot object from botTemplate or null, its name).
    static inline engine::Event<WorkerHouse_Qv&, engine::GameObject*, const std::string&> OnBotHouseReady;
    // A wave picked this bot house: its bot may go stealing.
    static inline engine::Event<WorkerHouse_Qv&> OnSendStealers;

protected:
    void Start() override;
    void Update() override { CheckSteal(); }

private:
    engine::Routine IEInitBot();
    std::string RandomName() const;

    int stealingBots = 0;
};

}  // namespace variant
