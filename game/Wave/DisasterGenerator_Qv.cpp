/*
 * Sends waves down the path from three sources: the prefill at set-up, the polled cadence in
 * Update and the send at each phase change. They all end in SpawnWorker, which counts the wave in
 * currentActiveCount until its despawn callback takes it off. CurrentDisaster picks the list of
 * kinds in use and is advanced by the phase coroutine. Update stays idle until IEInit has finished
 * the prefill, armed the timer and started the phases.
 */
#include "game/Wave/DisasterGenerator_Qv.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/WeakBind.h"
#include "foundation/Scripts/Pool/PoolObjects.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "game/Wave/Wave_Qv.h"

namespace game {

using engine::Vector3;

namespace {
// The index of the kind that a phase list's prefill sends.
constexpr size_t kPrefillKind = 2;
}  // namespace

void DisasterGenerator_Qv::Start() {
    CurrentDisaster = 0;
    StartCoroutine(IEInit());
}

engine::Routine DisasterGenerator_Qv::IEInit() {
    co_await IEInitWorker();
    generateTimer = foundation::FixedCooldownTimer(spawnCooldown);
    generateTimer.ResetNextTime();
    DoTime();
    isInitialized = true;
}

// A fast player finds the first stretch of the path already filled with the phase's third kind.
engine::Routine DisasterGenerator_Qv::IEInitWorker() {
    if (PlayerSpeed() < kPrefillSpeed || movePoints.size() < 2 || !movePoints[0] || !movePoints[1]) co_return;
    const ListDisasterData_Qv* kinds = CurrentKinds();
    if (!kinds || kinds->Datas.size() <= kPrefillKind) {
        engine::Debug::LogErrorFormat(
            "[DisasterGenerator] '{}': the phase list has fewer than three kinds; no prefill",
            gameObject().name());
        co_return;
    }
    const float spacing = spawnCooldown * kPrefillSpacing;
    if (!(spacing > 0.f)) {
        // Samples 0 apart would never leave the start of the stretch.
        engine::Debug::LogErrorFormat("[DisasterGenerator] '{}': spawnCooldown {} gives no prefill spacing",
                                      gameObject().name(), spawnCooldown);
        co_return;
    }
    const DisasterData_Qv::Ptr kind = kinds->Datas[kPrefillKind];
    const Vector3 from = movePoints[0]->position();
    const Vector3 to = movePoints[1]->position();
    const float length = Vector3::Distance(from, to);
    std::vector<Vector3> samples;
    // With spawnCooldown 1 the spacing is 50, so a stretch of 120 gives samples at 0, 50 and 100;
    // the last is then dropped, leaving 0 and 50. A stretch of 50 or less gives one sample at
    // most, and so no prefill.
    for (float at = 0.f; at < length; at += spacing) samples.push_back(Vector3::Lerp(from, to, at / length));
    // Two coinciding points give no samples, and pop_back on an empty vector is undefined.
    if (!samples.empty()) samples.pop_back();
    for (const Vector3& sample : samples) {
        SpawnWorker(sample, kind);
        co_await engine::WaitSeconds(0.1f);
    }
}

void DisasterGenerator_Qv::Update() {
    if (!isInitialized) return;
    // The timer is only polled while the cap allows a spawn, so a freed slot is filled on the next frame.
    if (currentActiveCount < maxConcurrentWaves && generateTimer.Call()) SpawnGlobalProbabilityWave();
}

void DisasterGenerator_Qv::DoTime() {
    // Stopping the old routine keeps a single countdown running; two would each advance
    // CurrentDisaster. The current phase keeps its kinds and gets a full ChangeTime again.
    StopCoroutine(phaseRoutine);
    phaseRoutine = StartCoroutine(IEDoTime());
}

engine::Routine DisasterGenerator_Qv::IEDoTime() {
    while (true) {
        TimeValue = ChangeTime;
        bool waited = false;
        while (TimeValue > 0.f) {
            TimeValue -= engine::Time::deltaTime();
            co_await engine::NextFrame();
            waited = true;
        }
        // A phase of no length still lasts a frame, or the phases would cycle without end in one frame.
        if (!waited) co_await engine::NextFrame();
        CurrentDisaster += 1;
        if (CurrentDisaster >= static_cast<int>(disasterDatas.size())) CurrentDisaster = 0;
        // This send skips the cap and the cooldown, so a phase change can push the count above
        // maxConcurrentWaves.
        SpawnGlobalProbabilityWave();
    }
}

int DisasterGenerator_Qv::PlayerSpeed() const {
    const PlayerBrk_Qv* player = PlayerBrk_Qv::Ins();
    return player ? player->UpdateValueSpeed() : 0;
}

const ListDisasterData_Qv* DisasterGenerator_Qv::CurrentKinds() const {
    if (CurrentDisaster < 0 || CurrentDisaster >= static_cast<int>(disasterDatas.size())) return nullptr;
    return disasterDatas[static_cast<size_t>(CurrentDisaster)].get();
}

void DisasterGenerator_Qv::SpawnGlobalProbabilityWave() {
    const ListDisasterData_Qv* kinds = CurrentKinds();
    if (!kinds || kinds->Datas.empty() || movePoints.empty() || !movePoints[0]) {
        engine::Debug::LogErrorFormat(
            "[DisasterGenerator] '{}': phase {} has no kinds or the path no start; "
            "nothing is sent",
            gameObject().name(), CurrentDisaster);
        return;
    }
    const int speed = PlayerSpeed();
    size_t chosen = 0;
    // A slow player always meets the first kind; no draw is taken then, so the shared generator's
    // sequence is not spent on a result nobody uses.
    if (static_cast<float>(speed) > baseSpeed + 1.f) {
        // With baseSpeed 7 and speedStep 10, a speed of 27 gives a shift of 2.
        const int shift =
            static_cast<int>(std::floor(std::max(0.f, static_cast<float>(speed) - baseSpeed) / speedStep));
        std::vector<float> weights(kinds->Datas.size());
        // The shift slides the curve along the list: at shift 2, kind 0 is weighed at -2, kind 2
        // at 0 and kind 3 at 1. Negative results become 0, as the draw needs weights of 0 or more.
        for (size_t i = 0; i < weights.size(); ++i)
            weights[i] =
                std::max(0.f, spawnDistribution.Evaluate(static_cast<float>(static_cast<int>(i) - shift)));
        chosen = static_cast<size_t>(GetRandomFromWeights(weights));
    }
    SpawnWorker(movePoints[0]->position(), kinds->Datas[chosen]);
}

// Draws an index in proportion to its weight. For weights 1 and 3 the total is 4; a draw of 2.5 is
// not below 1, so 1 is taken off, and the remaining 1.5 is below 3, which gives index 1. Without a
// positive total the result is 0.
int DisasterGenerator_Qv::GetRandomFromWeights(const std::vector<float>& weights) {
    float total = 0.f;
    for (float weight : weights) total += weight;
    if (!(total > 0.f)) return 0;
    float r = engine::Random::Range(0.f, total);
    for (size_t i = 0; i < weights.size(); ++i) {
        if (r < weights[i]) return static_cast<int>(i);
        r -= weights[i];
    }
    return static_cast<int>(weights.size()) - 1;
}

void DisasterGenerator_Qv::SpawnWorker(Vector3 startPoint, const DisasterData_Qv::Ptr& data) {
    if (!waveTemplate) {
        engine::Debug::LogErrorFormat("[DisasterGenerator] '{}' has no wave template; nothing is sent",
                                      gameObject().name());
        return;
    }
    // Counted before the spawn, and given back if the pool yields nothing. With a cap of 5 and
    // eight waves alive, Update holds off until four are left.
    currentActiveCount += 1;
    Wave_Qv* wave = foundation::PoolObjects::Ins().Spawn<Wave_Qv>(waveTemplate, &transform());
    if (!wave) {
        currentActiveCount = std::max(0, currentActiveCount - 1);
        return;
    }
    // A pooled wave may come back with the turn and scale of its last use.
    wave->transform().SetLocalEulerAngles(Vector3::zero);
    wave->transform().SetLocalScale(Vector3::one);
    if (wave->graphic) wave->graphic->ChangeModel(data);
    std::vector<Vector3> points;
    points.reserve(movePoints.size());
    for (const auto& point : movePoints) {
        if (point) points.push_back(point->position());
    }
    wave->Move(startPoint, points, data ? data->DisasterSpeed : 0.f);
    wave->SetDespawnCallback(engine::WeakBind(this, [](DisasterGenerator_Qv& self) {
        self.currentActiveCount = std::max(0, self.currentActiveCount - 1);
    }));

    // Raised last, so listeners get a wave that has its model, its path and its callback.
    OnSpawnDisaster.Invoke(*wave);
}

}  // namespace game
