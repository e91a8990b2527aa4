#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/Scripts/Common/Singleton.h"

namespace game {

// The lava world's lava loop. So far it holds the loop's quiet wait and its restart on revive; the
// zones, levels, countdown and freeze join with the lava zones.
class LavaManager_Qv : public foundation::Singleton<LavaManager_Qv> {
public:
    // lavaZones joins with LavaKill_Qv.
    std::vector<engine::Ref<engine::GameObject>> lavaPreviewZones;
    float waitBeforeRandom = 10.f;
    engine::Coroutine mainLoopRoutine;
    bool isPaused = false;

    // Empties the lava and starts the loop again from its quiet wait; raises nothing.
    void RestartCycle();
    void HidePreview();

protected:
    void Start() override;

private:
    void InitializeLava();
    engine::Routine LavaLoop();
};

}  // namespace game
