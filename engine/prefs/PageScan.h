#pragma once

#include <string_view>

#include "engine/prefs/PrefsFile.h"

namespace engine {

// Reads the rows of the store's table straight from the pages of a damaged file, without its tree: every
// page of the table's kind is parsed on its own, so a zeroed root page or a broken header loses only the
// rows on the pages that are damaged themselves. A page or row that does not parse is skipped.
class PageScan {
public:
    // The rows found in a whole store file, by key; a key found twice keeps its first row.
    static PrefWrites Rows(std::string_view file);
};

}  // namespace engine
