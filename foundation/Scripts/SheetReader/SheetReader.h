#pragma once

#include <functional>
#include <string>

#include "foundation/Scripts/SheetReader/SheetData.h"

namespace foundation {

// Fetches the cells of one sheet from the spreadsheet values service (engine::WebHosts) and hands them to
// a callback on the main thread. The API key travels only in the request; it is never logged and never
// put into an address opened in the browser.
class SheetReader {
public:
    using Callback = std::function<void(SheetData)>;

    // The request address: service, "/v4/spreadsheets/" id, "/values/" name, "?key=" key, each part
    // percent-encoded.
    static std::string GetLink(const std::string& apiKey, const std::string& sheetID,
                               const std::string& sheetName);
    // The callback runs exactly once: with the data, or, when the request fails or the answer does not
    // parse, with empty data whose `error` says why.
    static void ReadFromSheet(const std::string& apiKey, const std::string& sheetID,
                              const std::string& sheetName, Callback callback);
    // Opens the sheet's address without its key (a browser shows the page to a signed-in user).
    static void OpenLink(const std::string& apiKey, const std::string& sheetID, const std::string& sheetName);
};

}  // namespace foundation
