#pragma once

#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/net/HttpResult.h"

namespace engine {

class HttpService;

// An asynchronous HTTP GET. Start it with Get; it runs in the background and completes on the main thread
// at the start of a frame. A routine awaits it with `co_await WaitFor(request)`; other code polls isDone().
class HttpRequest : public AsyncOperation {
public:
    static constexpr float kDefaultTimeoutSeconds = 10.f;
    static constexpr size_t kDefaultMaxBodyBytes = 16u << 20;

    // Starts the request on the current runtime. A timeout of 0 or less waits without limit.
    static std::shared_ptr<HttpRequest> Get(std::string url, float timeoutSeconds = kDefaultTimeoutSeconds,
                                            size_t maxBodyBytes = kDefaultMaxBodyBytes);

    const std::string& url() const { return address; }
    HttpResult result() const { return outcome; }
    bool succeeded() const { return outcome == HttpResult::Success; }
    bool timedOut() const { return timeout; }
    // The answer's status; 0 when none arrived.
    long responseCode() const { return status; }
    // The body as received (also for an HTTP error page); empty on a connection or data error.
    const std::string& text() const { return body; }
    // Why it failed; empty on success.
    const std::string& error() const { return errorText; }

    // Ends a running request now as a connection error "aborted"; nothing when already done.
    void Abort();

    // Internal: the service fills these before Complete.
    HttpRequest(std::string url, float timeoutSeconds, size_t maxBodyBytes);

private:
    friend class HttpService;
    void Finish(HttpResult result, long statusCode, std::string bodyText, std::string why, bool wasTimeout);

    std::string address;
    float timeoutSeconds;
    size_t maxBodyBytes;
    HttpResult outcome = HttpResult::InProgress;
    long status = 0;
    std::string body;
    std::string errorText;
    bool timeout = false;
    HttpService* service = nullptr;
};

using HttpRequestPtr = std::shared_ptr<HttpRequest>;

}  // namespace engine
