#pragma once

#include <string>

namespace engine {

// The web addresses the game talks to. They are configuration: the program or a test sets them, code
// never spells them out. An empty entry means the feature has no service to reach.
struct WebHosts {
    // Page fetched to tell whether the device is online (any stable HTTPS page).
    std::string connectivityProbeUrl = "https://example.com/";
    // Base address of the spreadsheet values service, without a trailing slash.
    std::string spreadsheetServiceUrl;
    // Scheme and host of the store whose app-details page is opened for rating.
    std::string storeHost;

    static const WebHosts& Get();
    static WebHosts& Edit();
    static void Set(WebHosts hosts);
    static void Reset() { Set(WebHosts{}); }
};

}  // namespace engine
