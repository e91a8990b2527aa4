/*
 * Builds a sheet's address, requests it asynchronously and turns the completion into parsed data
 * or an error. The address has two forms: Address, without the key, serves the log and the
 * browser, while GetLink appends the key for the request. Failures go through Fail, which logs
 * them and hands the callback an otherwise empty SheetData with its error set, so a callback
 * should test IsError before it uses the values.
 */
#include "foundation/Scripts/SheetReader/SheetReader.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/UrlEncoding.h"
#include "engine/net/UrlOpener.h"
#include "engine/net/WebHosts.h"
#include "foundation/Scripts/Common/HjLogger.h"

namespace foundation {

namespace {
constexpr const char* kKeyQuery = "?key=";
constexpr engine::Color kSheetValueColor(1.f, 0.92156863f, 0.015686275f, 1.f);

std::string Address(const std::string& sheetID, const std::string& sheetName) {
    return engine::WebHosts::Get().spreadsheetServiceUrl + "/v4/spreadsheets/" +
           engine::PercentEncode(sheetID) + "/values/" + engine::PercentEncode(sheetName);
}

// Error texts come from outside; make sure none of them carries the key into the log.
std::string Redact(std::string text, const std::string& apiKey) {
    // An error text may quote the key as given or as encoded in the link, so both spellings are
    // replaced. A key "a b" is also searched for as "a%20b".
    for (const std::string& secret : {apiKey, engine::PercentEncode(apiKey)}) {
        // An empty text is found at every position, so the loop below would insert stars without
        // end.
        if (secret.empty()) continue;
        for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at)) {
            text.replace(at, secret.size(), "***");
        }
    }
    return text;
}

void Fail(const SheetReader::Callback& callback, const std::string& address, std::string why) {
    engine::Debug::LogError("[SheetReader] Reading " + address + " failed: " + why);
    // A null callback is allowed; the failure is then only logged.
    if (!callback) return;
    SheetData empty;
    empty.error = std::move(why);
    callback(std::move(empty));
}
}  // namespace

std::string SheetReader::GetLink(const std::string& apiKey, const std::string& sheetID,
                                 const std::string& sheetName) {
    return Address(sheetID, sheetName) + kKeyQuery + engine::PercentEncode(apiKey);
}

void SheetReader::ReadFromSheet(const std::string& apiKey, const std::string& sheetID,
                                const std::string& sheetName, Callback callback) {
    const std::string shown = Address(sheetID, sheetName);
    // Here the callback runs inside this call, before ReadFromSheet returns; callers must be ready
    // for that.
    if (engine::WebHosts::Get().spreadsheetServiceUrl.empty()) {
        Fail(callback, shown, "no spreadsheet service address is set");
        return;
    }
    engine::Debug::Log("Request data from: " + shown);
    auto request = engine::HttpRequest::Get(GetLink(apiKey, sheetID, sheetName));
    // The handler belongs to the request, so a strong capture would make the request keep itself
    // alive.
    std::weak_ptr<engine::HttpRequest> weak = request;
    request->OnCompleted([weak, shown, apiKey, callback = std::move(callback)] {
        auto done = weak.lock();
        if (!done) return;
        if (!done->succeeded()) {
            Fail(callback, shown,
                 Redact(std::string(engine::ToString(done->result())) + ": " + done->error(), apiKey));
            return;
        }
        std::string why;
        std::optional<SheetData> data = SheetData::Parse(done->text(), why);
        if (!data) {
            Fail(callback, shown, why);
            return;
        }
        for (const auto& row : data->values) {
            // A row with fewer than two cells has no value to show and would be indexed past its
            // end.
            if (row.size() > 1) {
                HjLogger::Log("[Sheet value] " + row[0] + ": " + row[1], kSheetValueColor);
            }
        }
        engine::Debug::Log("Requested data from: " + shown);
        // The move comes last because the loop above still reads the rows.
        if (callback) callback(std::move(*data));
    });
}

void SheetReader::OpenLink(const std::string& /*apiKey*/, const std::string& sheetID,
                           const std::string& sheetName) {
    engine::UrlOpener::Open(Address(sheetID, sheetName));
}

}  // namespace foundation
