/*
 * Runs one lava cycle after another in a coroutine. LavaLoop picks a level, turns it into a fill
 * fraction, shows the markers at that height, counts down and then starts a routine for each zone
 * on this manager. StopLava and RestartCycle both cut a cycle short by stopping the routines
 * before EmptyZones resets the zones, and both lead to a fresh LavaLoop. mainLoopRoutine and
 * zoneRoutines hold the handles that StopLava needs for this.
 */
#include "game/Lava/LavaManager_Qv.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace game {

void LavaManager_Qv::Start() {
    InitializeLava();
    mainLoopRoutine = StartCoroutine(LavaLoop());
}

void LavaManager_Qv::InitializeLava() {
    for (const auto& zone : lavaZones) {
        if (!zone) continue;
        zone->SetToMin();
        zone->gameObject().SetActive(false);
    }
    HidePreview();
}

// Each level owns a stretch of the total as wide as its weight, and the first running sum to reach
// the draw wins. With weights 50, 30, 15 and 0.1 the total is 95.1; a draw of 85 passes 50 and 80
// and stops at 95, which is level 2.
int LavaManager_Qv::GetRandomLevel() const {
    if (levelWeights.empty()) return 0;
    const float total = std::accumulate(levelWeights.begin(), levelWeights.end(), 0.f);
    const float r = engine::Random::Range(0.f, total);
    float sum = 0.f;
    for (size_t i = 0; i < levelWeights.size(); ++i) {
        sum += levelWeights[i];
        if (sum >= r) return static_cast<int>(i);
    }
    return 0;
}

float LavaManager_Qv::GetPercent(int level) const {
    if (level < 0 || level >= static_cast<int>(levelPercents.size())) return 0.f;
    return levelPercents[static_cast<size_t>(level)];
}

void LavaManager_Qv::ShowPreview(float percent) {
    if (lavaZones.size() != lavaPreviewZones.size()) return;
    // The Overflow fill of 1.2 puts the marker at maxY, while LavaLoop hands the zones the
    // unclamped value.
    const float fill = std::clamp(percent, 0.f, 1.f);
    for (size_t i = 0; i < lavaZones.size(); ++i) {
        const auto& zone = lavaZones[i];
        const auto& marker = lavaPreviewZones[i];
        if (!zone || !marker) continue;
        const float minY = zone->data ? zone->data->minY : 0.f;
        const float maxY = zone->data ? zone->data->maxY : 0.f;
        const engine::Vector3 p = marker->transform().position();
        marker->transform().SetPosition({p.x, minY + fill * (maxY - minY), p.z});
        marker->SetActive(true);
    }
}

void LavaManager_Qv::HidePreview() {
    for (const auto& marker : lavaPreviewZones) {
        if (marker) marker->SetActive(false);
    }
}

void LavaManager_Qv::EmptyZones() {
    for (const auto& zone : lavaZones) {
        if (!zone) continue;
        // This stops routines the zone itself runs; those of the cycle belong to the manager, so
        // the callers stop them first.
        zone->StopAllCoroutines();
        zone->SetToMin();
        zone->gameObject().SetActive(false);
    }
    HidePreview();
}

engine::Routine LavaManager_Qv::LavaLoop() {
    while (true) {
        co_await engine::WaitSeconds(waitBeforeRandom);
        const int level = GetRandomLevel();
        const float percent = GetPercent(level);
        engine::Debug::LogFormat("Random Lava Level: {}", ToString(static_cast<LavaLevel>(level)));
        ShowPreview(percent);

        // A wait of 5 raises 5, 4, 3, 2, 1; a wait of 2.5 raises 2.5, 1.5, 0.5 and so takes three
        // full seconds.
        for (float timer = waitBeforeRise; timer > 0.f; timer -= 1.f) {
            OnLavaCountdown.Invoke(timer);
            co_await engine::WaitSeconds(1.f);
        }

        OnLavaStart.Invoke(static_cast<LavaLevel>(level));
        zoneRoutines.clear();
        for (const auto& zone : lavaZones) {
            if (!zone) continue;
            zone->gameObject().SetActive(true);
            zoneRoutines.push_back(
                StartCoroutine(zone->LavaRoutine(percent, riseDuration, stayDuration, fallDuration)));
        }
        co_await engine::WaitSeconds(riseDuration);
        HidePreview();
        // The zones move side by side, so waiting on them in turn lasts as long as the slowest.
        for (const auto& routine : zoneRoutines) co_await routine;
        for (const auto& zone : lavaZones) {
            if (zone) zone->gameObject().SetActive(false);
        }
        zoneRoutines.clear();
    }
}

void LavaManager_Qv::StopLava(float duration) {
    if (isPaused) return;
    isPaused = true;
    StopCoroutine(mainLoopRoutine);
    mainLoopRoutine = {};
    // The cycle's zone routines run on this manager too; left running they would raise the emptied
    // zones again when their hold ends.
    for (const auto& routine : zoneRoutines) StopCoroutine(routine);
    zoneRoutines.clear();
    EmptyZones();
    StartCoroutine(StopLavaRoutine(duration));
}

engine::Routine LavaManager_Qv::StopLavaRoutine(float duration) {
    for (float timer = duration; timer > 0.f; timer -= 1.f) {
        OnLavaFrozen.Invoke(timer);
        co_await engine::WaitSeconds(1.f);
    }
    isPaused = false;
    mainLoopRoutine = StartCoroutine(LavaLoop());
}

void LavaManager_Qv::RestartCycle() {
    // A freeze or a cycle in progress ends with the routines, raising nothing more.
    StopAllCoroutines();
    mainLoopRoutine = {};
    zoneRoutines.clear();
    // The stopped freeze routine would have cleared this; left set, it would make StopLava ignore
    // later freezes.
    isPaused = false;
    EmptyZones();
    mainLoopRoutine = StartCoroutine(LavaLoop());
}

}  // namespace game
