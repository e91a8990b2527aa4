#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/resources/Prefab.h"
#include "foundation/Scripts/Common/AutoInstantiateSingletonHj.h"

namespace foundation {

// The library's persistent manager: the nested pause counter, the click-tutorial flow, and the host on
// which routines that must outlive scene changes run.
class HjEManager : public AutoInstantiateSingletonHj<HjEManager> {
public:
    static constexpr const char* kClickTutorialPath = "Prefabs/ClickTutorial";

    int numPaused = 0;
    engine::Prefab clickTutorialTemplate;
    bool isShowingClickTutorial = false;
    float timeScale = 1.f;

    // Time scale 0 at once; the count nests.
    void Pause();
    // The last matching UnPause restores TimeScale. The count is not clamped (see Pause).
    void UnPause();
    bool IsPaused() const { return numPaused > 0; }
    float TimeScale() const { return timeScale; }
    // Applied to the engine at once, paused or not.
    void SetTimeScale(float value);

    // Pauses and shows the click tutorial over `button`, under `canvas`'s transform; `finish` runs once
    // when the player has clicked. A request while one is showing is dropped and its `finish` never runs.
    void ShowClickTutorial(engine::Component& canvas, engine::Component& button,
                           std::function<void()> finish);

protected:
    void SetUp() override;
};

}  // namespace foundation
