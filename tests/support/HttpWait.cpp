/*
 * Alternates engine frames with short real waits, since transfers need wall time that stepped
 * frames alone do not give.
 */
#include "HttpWait.h"

#include <chrono>

#include "engine/net/HttpService.h"

namespace testsupport {

bool StepUntilAnswered(engine::Runtime& runtime, const std::function<bool()>& done, double realSeconds,
                       float frame) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        runtime.Step(frame);
        // Checked again so that a condition met by this step skips the wait.
        if (done()) break;
        runtime.Service<engine::HttpService>().WaitForActivity(5);
    }
    return true;
}

}  // namespace testsupport
