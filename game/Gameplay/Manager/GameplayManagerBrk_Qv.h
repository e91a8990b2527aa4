#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "foundation/Scripts/Common/Singleton.h"

namespace game {

class BoosterBrk_Qv;
class PlayerBrk_Qv;
class WorkerDataBrk_Qv;
class WorkerHouseBrk_Qv;
class WorldManagerBrk_Qv;

// The boot scene's keeper of the player's side of the loaded world: the player's house and the world
// manager, placing the player there, revives and the debug shortcuts.
class GameplayManagerBrk_Qv : public foundation::Singleton<GameplayManagerBrk_Qv> {
public:
    // The player joins the boot scene on his own; left empty, the player singleton is taken.
    engine::Ref<PlayerBrk_Qv> player;
    // Set in the boot scene; nothing reads it.
    std::shared_ptr<BoosterBrk_Qv> boosterShield;
    engine::Ref<WorkerHouseBrk_Qv> PlayerHouse;
    engine::Ref<WorldManagerBrk_Qv> RoomManager;
    bool IsInitialized = false;
    bool IsPlaying = false;
    float IncomeMultiplier = 0.f;
    engine::Vector3 playerPos;

    static inline engine::Event<WorldManagerBrk_Qv&> OnInitMap;
    static inline engine::Event<> OnReplay;
    static inline engine::Event<> ClaimMoney;
    static inline engine::Event<> OnRestart;

    void InitMap(WorldManagerBrk_Qv& worldManager);
    void RefreshPosition();
    void WaveKillPosition();
    void Revive();
    void Replay() { OnReplay.Invoke(); }
    void ResetPlayerParent();

    // IsInitialized on the instance; false without one.
    static bool Initialized();
    PlayerBrk_Qv* Player();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine IEWaitData();
    // One bot house a frame, then the closing wait before the game counts as set up.
    engine::Routine IEInitBot(engine::Ref<WorldManagerBrk_Qv> world);
    engine::Routine InitBotHouse(engine::Ref<WorldManagerBrk_Qv> world, engine::Ref<WorkerHouseBrk_Qv> house,
                                 std::vector<std::shared_ptr<WorkerDataBrk_Qv>> buyable);
    void PutPlayerAtHome();
    void CheckShortcuts() const;
};

}  // namespace game
