#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/Scripts/Common/Singleton.h"
#include "variant/Scripts/Datas/ViewConfigs.h"

namespace engine {
class Transform;
}

namespace variant {

class GameConfigs_Qv;
class Player_Qv;
class WorkerHouse_Qv;
class WorldManager_Qv;

// The boot scene's keeper of the player's side of a variant world: the player's house, the world's room
// manager, the restart, the player's death, the play time and the debug shortcuts.
class GameplayManager_Qv : public foundation::Singleton<GameplayManager_Qv> {
public:
    static constexpr const char* kPlayTimeKey = "play_time";

    engine::Ref<Player_Qv> player;
    std::shared_ptr<GameConfigs_Qv> configs;
    float playTime = 0.f;  // scaled seconds since this manager started
    engine::Ref<WorkerHouse_Qv> PlayerHouse;
    engine::Ref<WorldManager_Qv> RoomManager;
    // The world's bot houses are set up; never cleared, so a later load finds it set.
    bool IsInitialized = false;
    bool IsPlaying = false;        // play has begun; set by the app manager
    float IncomeMultiplier = 0.f;  // nothing here sets it
    int TimeDay = 0;

    static inline engine::Event<float> OnUpdatePlayTime;
    static inline engine::Event<float> OnUpdateTimeDay;  // never raised
    static inline engine::Event<WorldManager_Qv&> OnInitMap;
    static inline engine::Event<> OnReplay;
    static inline engine::Event<> OnRestart;

    // The whole seconds played over every run.
    int PlayTime() const;
    void SetPlayTime(int seconds);

    void InitMap(WorldManager_Qv& roomManager);
    // Wipes the store but for the owned skins, and plays again from the first world.
    void RestartGame();
    void OnPlayerDie(const std::string& location, bool canRevive);
    void Replay() { OnReplay.Invoke(); }
    void Revive() {}
    void RefreshPosition();
    void SetPosition(const engine::Transform& point);
    void ResetPlayerParent();
    const ViewConfigs& GetViewConfig(bool isTps) const;
    void UpdateTimePlay();

    // IsInitialized on the instance; false without one.
    static bool Initialized();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine IEWaitData();
    engine::Routine IEPlayTime();
    void CheckShortcuts();

    engine::Subscription onDie;
};

}  // namespace variant
