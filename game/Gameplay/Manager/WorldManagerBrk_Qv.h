#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/camera/CutsceneDirector.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/resources/Prefab.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "foundation/Scripts/Common/RandomCooldownTimer.h"
#include "foundation/Scripts/Ultilities/NameDatas.h"
#include "game/Gameplay/World/BuyTutorialBrk_Qv.h"

namespace game {

class WorldDataBrk_Qv;
class WorkerHouseBrk_Qv;
class PlayerBotBrk_Qv;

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
    foundation::RandomCooldownTimer updateStealTimer;
    // Total money earned below which no bot steals.
    foundation::BigNumber stealThreshold;
    // The world's cut scene; may be none.
    engine::Ref<engine::CutsceneDirector> cutScene;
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

    std::vector<WorkerHouseBrk_Qv*> GetBotHouses() const;
    // Some bot house's owner may steal now.
    bool HasStealingBot() const;
    // The owners of the bot houses that stand in a steal zone.
    std::vector<PlayerBotBrk_Qv*> StealingBots() const;
    // Once the world has earned enough, sends a few bots stealing at a time, locking their houses behind
    // them; one wave at a time.
    void CheckSteal();

    // Plays the cut scene, when there is one, in place of the camera rig; `finish` runs once it is over.
    void PlayCutScene(std::function<void()> finish);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine IEPlayCutScene(std::function<void()> finish);
};

}  // namespace game
