#include "game/Lava/LavaManager_Qv.h"

namespace game {

void LavaManager_Qv::Start() {
    InitializeLava();
    mainLoopRoutine = StartCoroutine(LavaLoop());
}

void LavaManager_Qv::InitializeLava() { HidePreview(); }

void LavaManager_Qv::HidePreview() {
    for (const auto& marker : lavaPreviewZones) {
        if (marker) marker->SetActive(false);
    }
}

engine::Routine LavaManager_Qv::LavaLoop() {
    while (true) co_await engine::WaitSeconds(waitBeforeRandom);
}

void LavaManager_Qv::RestartCycle() {
    // A freeze or a cycle in progress ends with the routines, raising nothing more.
    StopAllCoroutines();
    mainLoopRoutine = {};
    isPaused = false;
    HidePreview();
    mainLoopRoutine = StartCoroutine(LavaLoop());
}

}  // namespace game
