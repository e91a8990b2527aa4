/*
 * Keeps one process-wide set of addresses, built on first use; Set replaces its contents, so
 * earlier references see them.
 */
#include "engine/net/WebHosts.h"

#include <utility>

namespace engine {

namespace {
WebHosts& Current() {
    static WebHosts hosts;
    return hosts;
}
}  // namespace

const WebHosts& WebHosts::Get() { return Current(); }
WebHosts& WebHosts::Edit() { return Current(); }
void WebHosts::Set(WebHosts hosts) { Current() = std::move(hosts); }

}  // namespace engine
