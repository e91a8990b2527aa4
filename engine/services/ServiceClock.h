#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Runtime.h"

namespace engine {

// Runs the simulated SDKs' completions on the main thread, on the unscaled clock (an ad finishes while
// the game is paused). A completion never runs inside the call that scheduled it: the earliest is the
// start of the next frame, before Update.
class ServiceClock : public RuntimeService {
public:
    static ServiceClock& Get() { return Runtime::Current().Service<ServiceClock>(); }

    void Schedule(double delaySeconds, std::function<void()> completion);
    size_t PendingCount() const { return pending.size(); }

    std::vector<FramePhase> Phases() const override { return {FramePhase::ServiceCompletions}; }
    void RunPhase(FramePhase phase) override;

private:
    struct Pending {
        double due;
        int notBeforeFrame;
        uint64_t order;
        std::function<void()> run;
    };
    std::vector<Pending> pending;
    uint64_t nextOrder = 0;
};

}  // namespace engine
