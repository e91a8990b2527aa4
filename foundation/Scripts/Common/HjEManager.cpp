/*
 * Stops and restarts engine time through a nesting count, and shows the click tutorial as one
 * holder of that count. A tutorial request pauses first, then gives the overlay a callback to run
 * at the end. That callback clears the showing flag, unpauses and calls the requester's finish.
 */
#include "foundation/Scripts/Common/HjEManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "foundation/Scripts/Common/IClickTutorial.h"
#include "foundation/Scripts/Pool/PoolObjects.h"

namespace foundation {

void HjEManager::SetUp() { timeScale = 1.f; }

void HjEManager::Pause() {
    engine::Time::SetTimeScale(0.f);
    numPaused += 1;
}

void HjEManager::UnPause() {
    numPaused -= 1;
    // After two Pause calls the first UnPause leaves the count at 1 and time stays stopped; the
    // second reaches 0 and restores timeScale.
    if (numPaused <= 0) engine::Time::SetTimeScale(timeScale);
}

void HjEManager::SetTimeScale(float value) {
    timeScale = value;
    engine::Time::SetTimeScale(value);
}

void HjEManager::ShowClickTutorial(engine::Component& canvas, engine::Component& button,
                                   std::function<void()> finish) {
    if (isShowingClickTutorial) return;
    isShowingClickTutorial = true;
    Pause();

    engine::Ref<HjEManager> self(this);
    auto done = [self, finish = std::move(finish)] {
        if (!self) return;
        // Flag and pause are released before finish runs, so finish can request another tutorial
        // without being dropped.
        self->isShowingClickTutorial = false;
        self->UnPause();
        if (finish) finish();
    };

    clickTutorialTemplate = engine::Resources::LoadPrefab(kClickTutorialPath);
    RecyclableObject* overlay =
        PoolObjects::Ins().Spawn<RecyclableObject>(clickTutorialTemplate, &canvas.transform());
    auto* tutorial = dynamic_cast<IClickTutorial*>(overlay);
    if (!tutorial) {
        // Without the overlay the player could never dismiss the pause; end the request at once instead.
        engine::Debug::LogErrorFormat("HjEManager: no click tutorial at '{}'", kClickTutorialPath);
        if (overlay) overlay->Recycle();
        done();
        return;
    }
    tutorial->Show(button, std::move(done));
}

}  // namespace foundation
