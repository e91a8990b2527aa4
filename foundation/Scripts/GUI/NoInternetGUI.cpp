/*
 * Probes a web address again and again and shows the popup when a probe ends in a connection
 * error; isRequesting keeps Update to one probe at a time.
 */
#include "foundation/Scripts/GUI/NoInternetGUI.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/net/WebHosts.h"

namespace foundation {

void NoInternetGUI::Start() {
    if (popup) popup->SetActive(false);
}

void NoInternetGUI::Update() {
    if (isRequesting || engine::Time::time() < kFirstProbeTime) return;
    if (engine::WebHosts::Get().connectivityProbeUrl.empty()) {
        // Without an address every probe would fail and the notice would lie about the connection.
        if (!warnedNoAddress)
            engine::Debug::LogWarning("[NoInternetGUI] no connectivity probe address is set");
        warnedNoAddress = true;
        return;
    }
    probe = StartCoroutine(IERequest());
}

void NoInternetGUI::OnDisable() {
    if (probe) StopCoroutine(probe);
    probe = {};
    if (request) request->Abort();
    request.reset();
    // The stopped coroutine can't clear the flag itself; left true, it would keep Update from
    // starting another probe.
    isRequesting = false;
}

engine::Routine NoInternetGUI::IERequest() {
    isRequesting = true;
    request = engine::HttpRequest::Get(engine::WebHosts::Get().connectivityProbeUrl);
    // Kept locally because the member is reset before the result is read.
    const engine::HttpRequestPtr sent = request;
    // Waited out even when the reply is quick, which spaces the probes at least timeDelay seconds
    // apart.
    co_await engine::WaitSeconds(timeDelay);
    co_await engine::WaitFor(sent);
    isRequesting = false;
    request.reset();
    // A result other than a connection error hides the popup again.
    if (popup) popup->SetActive(sent->result() == engine::HttpResult::ConnectionError);
}

}  // namespace foundation
