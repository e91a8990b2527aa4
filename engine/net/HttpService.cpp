/*
 * Drives HTTP GET requests through one curl multi handle, without threads of its own. Start wraps
 * a request in a transfer and hands it to curl; Poll moves the transfers forward and sends the
 * ended ones to Finish, which turns curl's code and the HTTP status into an HttpResult. Finish and
 * Abort take a transfer off the shared list before telling its request, so a completion callback
 * that starts or aborts requests finds the list up to date.
 */
#include "engine/net/HttpService.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <utility>

#include "engine/core/Debug.h"

namespace engine {

namespace {
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CURLM* AsMulti(void* handle) { return static_cast<CURLM*>(handle); }
}  // namespace

// Curl holds raw pointers to this object and its error buffer, so it must stay at one address
// until its easy handle is cleaned up. It has no destructor for that handle: whoever drops a
// transfer cleans it up first.
struct HttpService::Transfer {
    std::shared_ptr<HttpRequest> request;
    CURL* easy = nullptr;
    std::string body;
    size_t maxBodyBytes = 0;
    bool overflow = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    static size_t Write(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        // The cap is checked before the chunk is kept: with a cap of 100 and 90 bytes held, 10
        // more fit, while 20 more are refused whole.
        if (self->body.size() + bytes > self->maxBodyBytes) {
            self->overflow = true;
            return 0;  // makes curl stop with a write error
        }
        self->body.append(data, bytes);
        return bytes;
    }
};

HttpService::HttpService() {
    InitCurlOnce();
    multi = curl_multi_init();
}

HttpService::~HttpService() {
    // Requests still running are left undone: no callback runs once the runtime is going away.
    for (auto& t : transfers) {
        // Easy handles leave the multi handle before either is cleaned up, and requests that
        // outlive the service lose their pointer to it.
        curl_multi_remove_handle(AsMulti(multi), t->easy);
        curl_easy_cleanup(t->easy);
        t->request->service = nullptr;
    }
    transfers.clear();
    curl_multi_cleanup(AsMulti(multi));
}

void HttpService::Start(const std::shared_ptr<HttpRequest>& request) {
    auto t = std::make_unique<Transfer>();
    t->request = request;
    t->maxBodyBytes = request->maxBodyBytes;
    t->easy = curl_easy_init();
    if (!t->easy || !multi) {
        request->Finish(HttpResult::ConnectionError, 0, {}, "the HTTP client could not start", false);
        if (t->easy) curl_easy_cleanup(t->easy);
        return;
    }
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, request->address.c_str());
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are held to the same two schemes as the first address, so an answer cannot lead
    // curl to a local file.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    // The transfer lives on the heap, so this pointer still holds after its unique_ptr moves into
    // the list.
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    if (request->timeoutSeconds > 0.f) {
        // Curl reads 0 as no time limit, so a tiny positive timeout is raised to 1 ms: 0.0004 s
        // would otherwise truncate to 0, while 2.5 s gives 2500.
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS,
                         std::max(1L, static_cast<long>(request->timeoutSeconds * 1000.f)));
    }
    if (curl_multi_add_handle(AsMulti(multi), e) != CURLM_OK) {
        curl_easy_cleanup(e);
        request->Finish(HttpResult::ConnectionError, 0, {}, "the HTTP client could not start", false);
        return;
    }
    request->service = this;
    transfers.push_back(std::move(t));
}

void HttpService::Abort(HttpRequest& request) {
    auto it = std::find_if(transfers.begin(), transfers.end(),
                           [&](const auto& t) { return t->request.get() == &request; });
    if (it == transfers.end()) return;
    // Owning the transfer here keeps the request alive through Finish, even if its callback drops
    // the other references.
    std::unique_ptr<Transfer> t = std::move(*it);
    transfers.erase(it);
    curl_multi_remove_handle(AsMulti(multi), t->easy);
    curl_easy_cleanup(t->easy);
    t->request->Finish(HttpResult::ConnectionError, 0, {}, "aborted", false);
}

void HttpService::Poll() {
    if (transfers.empty()) return;
    int running = 0;
    curl_multi_perform(AsMulti(multi), &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(AsMulti(multi), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* raw = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &raw);
        if (!raw) continue;
        // Copied out now because the message does not outlive the removal of its handle, which
        // Finish performs.
        const int code = static_cast<int>(message->data.result);
        // A failing completion callback is reported like any other callback; the transfer is already
        // taken off the list, so the others go on.
        Runtime::Current().Guard(nullptr, "HTTP request completion", [&] { Finish(*raw, code); });
    }
}

void HttpService::WaitForActivity(int milliseconds) {
    // Waiting completes nothing by itself: a Poll must follow to move the data and report results.
    if (transfers.empty() || milliseconds <= 0) return;
    curl_multi_poll(AsMulti(multi), nullptr, 0, milliseconds, nullptr);
}

void HttpService::Finish(Transfer& transfer, int curlCode) {
    auto it =
        std::find_if(transfers.begin(), transfers.end(), [&](const auto& t) { return t.get() == &transfer; });
    if (it == transfers.end()) return;
    std::unique_ptr<Transfer> t = std::move(*it);
    transfers.erase(it);

    long status = 0;
    // The status has to be read before the handle is cleaned up; it stays 0 when no answer came.
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(AsMulti(multi), t->easy);
    curl_easy_cleanup(t->easy);

    const auto code = static_cast<CURLcode>(curlCode);
    const std::string why =
        t->errorBuffer[0] ? std::string(t->errorBuffer) : std::string(curl_easy_strerror(code));
    HttpRequest& request = *t->request;
    if (code == CURLE_OK) {
        // Curl counts a 404 as a completed transfer, so the status decides here. The body is
        // passed on in both cases, since an error page may explain the failure.
        if (status >= 400) {
            request.Finish(HttpResult::ProtocolError, status, std::move(t->body),
                           "HTTP " + std::to_string(status), false);
        } else {
            request.Finish(HttpResult::Success, status, std::move(t->body), {}, false);
        }
        return;
    }
    // Tested before the switch because the refused write also ends as CURLE_WRITE_ERROR, which
    // would report curl's general text instead of the size limit.
    if (t->overflow) {
        request.Finish(HttpResult::DataProcessingError, status, {},
                       "body larger than " + std::to_string(t->maxBodyBytes) + " bytes", false);
        return;
    }
    switch (code) {
        case CURLE_PARTIAL_FILE:
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_WRITE_ERROR:
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_RECV_ERROR:
            // An answer started to arrive but could not be taken in whole.
            if (status > 0 || code == CURLE_PARTIAL_FILE || code == CURLE_BAD_CONTENT_ENCODING) {
                request.Finish(HttpResult::DataProcessingError, status, {}, why, false);
                return;
            }
            break;
        default:
            break;
    }
    // A timeout lands here even when part of the body had arrived; the last argument is what tells
    // it from other connection errors.
    request.Finish(HttpResult::ConnectionError, 0, {}, why, code == CURLE_OPERATION_TIMEDOUT);
}

}  // namespace engine
