#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/PrefsFile.h"

namespace engine {

// One value column as SQLite keeps it, read through a query or straight from a page.
struct StoredValue {
    enum class Storage { Null, Integer, Real, Text, Blob };

    Storage storage = Storage::Null;
    std::int64_t integer = 0;
    double real = 0.0;
    std::string text;

    // The value of the type its row names ("int", "float", "string"); nothing for one of the right name
    // but the wrong shape, which only an outside edit makes.
    std::optional<PrefValue> As(std::string_view type) const;
};

}  // namespace engine
