#pragma once

#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Prefab.h"
#include "foundation/Scripts/Common/FixedCooldownTimer.h"
#include "game/Wave/DisasterData_Qv.h"
#include "game/Wave/ListDisasterData_Qv.h"

namespace game {

class Wave_Qv;

// Sends the scene's disasters down its path: the kind of each by the player's speed, at most
// maxConcurrentWaves from its cadence, a new table of kinds every ChangeTime seconds, and for a fast
// player the first stretch of the path filled at once.
class DisasterGenerator_Qv : public engine::Component {
public:
    engine::Prefab waveTemplate;
    std::vector<ListDisasterData_Qv::Ptr> disasterDatas;
    std::vector<engine::Ref<engine::Transform>> movePoints;
    bool isInitialized = false;
    foundation::FixedCooldownTimer generateTimer;
    float TimeValue = 0.f;
    float ChangeTime = 30.f;
    int CurrentDisaster = 0;
    int currentActiveCount = 0;
    float baseSpeed = 7.f;
    float speedStep = 10.f;
    engine::AnimationCurve spawnDistribution;
    int maxConcurrentWaves = 5;
    float spawnCooldown = 1.f;

    // The speed value from which the path is filled at set-up.
    static constexpr int kPrefillSpeed = 50;
    // Prefill samples lie spawnCooldown times this apart.
    static constexpr float kPrefillSpacing = 50.f;

    // Every disaster sent down a path, with its kind's model already on it.
    static inline engine::Event<Wave_Qv&> OnSpawnDisaster;

    void SpawnGlobalProbabilityWave();
    void SpawnWorker(engine::Vector3 startPoint, const DisasterData_Qv::Ptr& data);
    static int GetRandomFromWeights(const std::vector<float>& weights);
    // Restarts the phase timer; the set-up routine and the prefill go on.
    void DoTime();
    void StartDisaster() { DoTime(); }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine IEInit();
    engine::Routine IEInitWorker();
    engine::Routine IEDoTime();
    int PlayerSpeed() const;
    const ListDisasterData_Qv* CurrentKinds() const;

    engine::Coroutine phaseRoutine;
};

}  // namespace game
