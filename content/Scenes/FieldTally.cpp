/*
 * Works out two field figures on demand, keeping no counters of its own and so needing no start
 * call. One is counted from the analytics service's sent events, the other from the generator's
 * current workers, so the second can fall as well as rise.
 */
#include "content/Scenes/FieldTally.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/services/Analytics.h"
#include "game/Gameplay/Worker/Generator/WorkerGeneratorBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerBrk_Qv.h"

namespace content {
namespace {

// Sent once for every worker the player takes.
constexpr const char* kTakeEvent = "steal_worker_boss";

// Without a current runtime or an analytics service the answer is 0; the runtime is tested first
// because the service is looked up through it.
size_t Picked() {
    if (!engine::Runtime::HasCurrent()) return 0;
    const auto* analytics = engine::Runtime::Current().FindService<engine::Analytics>();
    if (!analytics) return 0;
    const auto& sent = analytics->SentEvents();
    return static_cast<size_t>(
        std::count_if(sent.begin(), sent.end(), [](const auto& event) { return event.name == kTakeEvent; }));
}

size_t OnField() {
    const auto* generator = game::WorkerGeneratorBrk_Qv::Ins();
    if (!generator) return 0;
    // Empty entries are skipped before the worker is read, and collected or inactive ones do not
    // count.
    return static_cast<size_t>(std::count_if(
        generator->workers.begin(), generator->workers.end(),
        [](const auto& w) { return w && !w->BeCollected && w->gameObject().activeInHierarchy(); }));
}

}  // namespace

void DescribeField(std::vector<std::pair<std::string, std::string>>& out) {
    out.emplace_back("picked", std::to_string(Picked()));
    out.emplace_back("field", std::to_string(OnField()));
}

}  // namespace content
