/*
 * Starts a GET through the service and keeps its result. Every ending goes through Finish, which
 * stores the outcome and signals completion.
 */
#include "engine/net/HttpRequest.h"

#include <utility>

#include "engine/net/HttpService.h"

namespace engine {

HttpRequest::HttpRequest(std::string url, float timeout, size_t maxBody)
    : address(std::move(url)), timeoutSeconds(timeout), maxBodyBytes(maxBody) {}

std::shared_ptr<HttpRequest> HttpRequest::Get(std::string url, float timeoutSeconds, size_t maxBodyBytes) {
    auto request = std::make_shared<HttpRequest>(std::move(url), timeoutSeconds, maxBodyBytes);
    Runtime::Current().Service<HttpService>().Start(request);
    return request;
}

void HttpRequest::Abort() {
    if (isDone()) return;
    if (service) {
        service->Abort(*this);
    } else {
        // No service holds the request, so it is finished here directly.
        Finish(HttpResult::ConnectionError, 0, {}, "aborted", false);
    }
}

void HttpRequest::Finish(HttpResult result, long statusCode, std::string bodyText, std::string why,
                         bool wasTimeout) {
    // The first ending wins; a later one cannot overwrite the result.
    if (isDone()) return;
    service = nullptr;
    outcome = result;
    status = statusCode;
    body = std::move(bodyText);
    errorText = std::move(why);
    timeout = wasTimeout;
    SetProgress(1.f);
    // Comes last, so that whoever waits finds the result fields filled.
    Complete();
}

}  // namespace engine
