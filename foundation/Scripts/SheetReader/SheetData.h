#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

// The cells of one sheet as the spreadsheet service's values endpoint returns them, with look-ups by the
// first column for key-value tables.
class SheetData {
public:
    std::string range;
    std::string majorDimension;
    std::vector<std::vector<std::string>> values;
    // Why the read failed; empty when the data came through. Not part of the service's answer.
    std::string error;

    bool IsError() const { return !error.empty(); }

    // The trimmed second cell of the first row (of 2 cells or more) whose trimmed first cell is `key`.
    std::string GetValue(std::string_view key) const;
    // The trimmed cells from the second on of every row of 3 cells or more whose trimmed first cell is `key`.
    std::vector<std::string> GetValues(std::string_view key) const;

    // Reads the service's JSON answer; nothing when it is not such an answer (`why` says what is wrong).
    static std::optional<SheetData> Parse(std::string_view json, std::string& why);
};

}  // namespace foundation
