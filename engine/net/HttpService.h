#pragma once

#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/net/HttpRequest.h"

namespace engine {

// Runs the runtime's HTTP requests without blocking the frame: each frame it advances every transfer a
// little and completes the finished ones, all on the main thread.
class HttpService : public RuntimeService {
public:
    HttpService();
    ~HttpService() override;
    HttpService(const HttpService&) = delete;
    HttpService& operator=(const HttpService&) = delete;

    void Start(const std::shared_ptr<HttpRequest>& request);
    void Abort(HttpRequest& request);
    size_t RunningCount() const { return transfers.size(); }

    // Advances the transfers and completes the finished ones; the frame loop calls it each frame.
    void Poll();
    // Blocks up to `milliseconds` until a transfer has something to do (for programs and tests that wait
    // on a request outside the frame loop).
    void WaitForActivity(int milliseconds);

    std::vector<FramePhase> Phases() const override { return {FramePhase::Network}; }
    void RunPhase(FramePhase /*phase*/) override { Poll(); }

private:
    struct Transfer;
    void Finish(Transfer& transfer, int curlCode);

    void* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;
};

}  // namespace engine
