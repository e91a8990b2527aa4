/*
 * Turns the service's JSON answer into rows of text cells and searches them row by row. Parse is
 * strict: one wrong type among the parts it reads rejects the whole answer with a reason, while
 * absent or null fields keep their defaults. Cells are stored untrimmed; look-ups trim them but
 * not the key, so a key with outer spaces matches nothing.
 */
#include "foundation/Scripts/SheetReader/SheetData.h"

#include <nlohmann/json.hpp>

namespace foundation {

namespace {
// The result is a view into the argument, which must outlive it. For two spaces, "ab" and one
// space, first is 2 and last is 3, so 2 characters remain.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(kSpace);
    // A blank text ends here, because substr would throw at npos.
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(kSpace);
    return text.substr(first, last - first + 1);
}

// Cells are texts; a number or a flag in a cell is taken as its text.
bool CellText(const nlohmann::json& cell, std::string& out) {
    if (cell.is_string()) {
        out = cell.get<std::string>();
    } else if (cell.is_number() || cell.is_boolean()) {
        out = cell.dump();
    } else {
        // A null, a list or an object is refused, and Parse then fails.
        return false;
    }
    return true;
}

bool OptionalText(const nlohmann::json& root, const char* field, std::string& out, std::string& why) {
    auto it = root.find(field);
    // Absent and null both succeed and leave out as it was.
    if (it == root.end() || it->is_null()) return true;
    if (!it->is_string()) {
        why = std::string("field '") + field + "' is not a text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}
}  // namespace

std::string SheetData::GetValue(std::string_view key) const {
    for (const auto& row : values) {
        // An empty result can mean a blank cell as well as a missing key.
        if (row.size() >= 2 && Trim(row[0]) == key) return std::string(Trim(row[1]));
    }
    return {};
}

std::vector<std::string> SheetData::GetValues(std::string_view key) const {
    std::vector<std::string> found;
    for (const auto& row : values) {
        // Rows that share the key are joined: a, 1, 2 and a, 3, 4 give 1, 2, 3, 4.
        if (row.size() < 3 || Trim(row[0]) != key) continue;
        for (size_t i = 1; i < row.size(); ++i) found.emplace_back(Trim(row[i]));
    }
    return found;
}

std::optional<SheetData> SheetData::Parse(std::string_view json, std::string& why) {
    // The false turns exceptions off, so broken text gives a discarded value instead.
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded()) {
        why = "the answer is not JSON";
        return std::nullopt;
    }
    if (!root.is_object()) {
        why = "the answer is not a JSON object";
        return std::nullopt;
    }
    SheetData data;
    if (!OptionalText(root, "range", data.range, why) ||
        !OptionalText(root, "majorDimension", data.majorDimension, why)) {
        return std::nullopt;
    }
    // An empty sheet comes without "values".
    auto rows = root.find("values");
    if (rows == root.end() || rows->is_null()) return data;
    if (!rows->is_array()) {
        why = "field 'values' is not a list of rows";
        return std::nullopt;
    }
    for (size_t r = 0; r < rows->size(); ++r) {
        const auto& row = (*rows)[r];
        if (!row.is_array()) {
            why = "row " + std::to_string(r) + " of 'values' is not a list of cells";
            return std::nullopt;
        }
        // Rows may differ in length, hence the size checks in the look-ups.
        std::vector<std::string> cells(row.size());
        for (size_t c = 0; c < row.size(); ++c) {
            if (!CellText(row[c], cells[c])) {
                why = "cell " + std::to_string(c) + " of row " + std::to_string(r) + " is not a text";
                return std::nullopt;
            }
        }
        data.values.push_back(std::move(cells));
    }
    return data;
}

}  // namespace foundation
