#pragma once

#include <array>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/Scripts/Common/Singleton.h"
#include "game/Lava/LavaKill_Qv.h"
#include "game/Lava/LavaLevel.h"

namespace game {

// The lava world's endless lava loop: a quiet wait, a weighted level pick with its preview, a countdown,
// then every zone rises, holds and falls together. A freeze empties the lava for a while; a revive
// empties it and starts over.
class LavaManager_Qv : public foundation::Singleton<LavaManager_Qv> {
public:
    std::vector<engine::Ref<LavaKill_Qv>> lavaZones;
    std::vector<engine::Ref<engine::GameObject>> lavaPreviewZones;  // paired with lavaZones by index
    std::array<float, kLavaLevelCount> levelPercents{0.5f, 0.6f, 0.9f, 1.2f};
    std::vector<float> levelWeights{50.f, 30.f, 15.f, 0.1f};
    float riseDuration = 3.f;
    float stayDuration = 2.f;
    float fallDuration = 2.f;
    float waitBeforeRandom = 10.f;
    float waitBeforeRise = 5.f;
    engine::Coroutine mainLoopRoutine;
    bool isPaused = false;

    // Seconds left, once a second before each one-second wait.
    static inline engine::Event<float> OnLavaCountdown;
    static inline engine::Event<LavaLevel> OnLavaStart;
    static inline engine::Event<float> OnLavaFrozen;

    // Empties the lava and holds it for `duration` seconds; a second freeze while frozen is ignored.
    void StopLava(float duration);
    // Empties the lava and starts the loop again from its quiet wait; raises nothing.
    void RestartCycle();
    int GetRandomLevel() const;
    float GetPercent(int level) const;
    void ShowPreview(float percent);
    void HidePreview();

protected:
    void Start() override;

private:
    void InitializeLava();
    // Stops every zone's motion and hides the zones and their markers.
    void EmptyZones();
    engine::Routine LavaLoop();
    engine::Routine StopLavaRoutine(float duration);

    std::vector<engine::Coroutine> zoneRoutines;  // of the cycle in progress
};

}  // namespace game
