/*
 * Keeps the registered directors and advances the active ones by the frame's delta. Add and Remove
 * also sweep out entries whose director is gone.
 */
#include "engine/camera/DirectorService.h"

#include <algorithm>

#include "engine/camera/CutsceneDirector.h"
#include "engine/core/Time.h"

namespace engine {

void DirectorService::Add(CutsceneDirector& director) {
    // Removing first keeps a director enabled twice from being listed, and so advanced, twice.
    Remove(director);
    directors.emplace_back(director);
}

void DirectorService::Remove(const CutsceneDirector& director) {
    std::erase_if(directors,
                  [&director](const Ref<CutsceneDirector>& d) { return !d || d.get() == &director; });
}

void DirectorService::RunPhase(FramePhase /*phase*/) {
    // Copy: an end handler may play, stop or destroy directors.
    const std::vector<Ref<CutsceneDirector>> batch = directors;
    for (const Ref<CutsceneDirector>& d : batch) {
        if (d && d->isActiveAndEnabled()) d->Advance(Time::deltaTime());
    }
}

}  // namespace engine
