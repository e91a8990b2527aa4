/*
 * Queues completions with a due time and an earliest frame, and runs those that are ready when its
 * phase comes round.
 */
#include "engine/services/ServiceClock.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

void ServiceClock::Schedule(double delaySeconds, std::function<void()> completion) {
    // A negative delay counts as zero.
    pending.push_back({Time::unscaledTimeAsDouble() + std::max(0.0, delaySeconds), Time::frameCount() + 1,
                       nextOrder++, std::move(completion)});
}

void ServiceClock::RunPhase(FramePhase /*phase*/) {
    // The small margin keeps rounding from delaying a completion by a frame.
    const double now = Time::unscaledTimeAsDouble() + 1e-9;
    const int frame = Time::frameCount();
    // Due entries leave the queue before they run, so a completion may call Schedule without
    // disturbing this loop.
    std::vector<Pending> due;
    for (auto it = pending.begin(); it != pending.end();) {
        if (it->due <= now && it->notBeforeFrame <= frame) {
            due.push_back(std::move(*it));
            it = pending.erase(it);
        } else {
            ++it;
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        // Earlier due times run first; equal ones run in the order they were scheduled.
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    // A completion that throws is reported like a component callback; the others still run.
    for (auto& p : due) {
        try {
            p.run();
        } catch (...) {
            Runtime::Current().ReportException(nullptr, "service completion", std::current_exception());
        }
    }
}

}  // namespace engine
