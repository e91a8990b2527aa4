#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/platform/DateTime.h"

namespace foundation {

// The saved record of a date-time: {"value":N}, N its 64-bit binary form.
struct JsonDateTime {
    int64_t value = 0;

    JsonDateTime() = default;
    JsonDateTime(const engine::DateTime& dateTime) : value(dateTime.ToBinary()) {}
    // A value that names no valid time reads as the default date.
    operator engine::DateTime() const {
        return engine::DateTime::FromBinary(value).value_or(engine::DateTime());
    }
};

inline void to_json(nlohmann::json& j, const JsonDateTime& d) { j = nlohmann::json{{"value", d.value}}; }
// A record without the field holds 0, the default date.
inline void from_json(const nlohmann::json& j, JsonDateTime& d) { d.value = j.value("value", int64_t{0}); }

}  // namespace foundation
