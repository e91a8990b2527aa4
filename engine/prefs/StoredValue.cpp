#include "engine/prefs/StoredValue.h"

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>

namespace engine {

std::optional<PrefValue> StoredValue::As(std::string_view type) const {
    if (type == "int") {
        if (storage != Storage::Integer || integer < INT_MIN || integer > INT_MAX) return std::nullopt;
        return static_cast<int>(integer);
    }
    if (type == "float") {
        // REAL holds every float exactly except NaN, which SQLite turns into NULL; a NaN keeps its bits
        // as an integer instead.
        if (storage == Storage::Real) {
            if (std::isfinite(real) && std::fabs(real) > FLT_MAX) return std::nullopt;
            return static_cast<float>(real);
        }
        if (storage == Storage::Integer) {
            if (integer < 0 || integer > UINT32_MAX) return std::nullopt;
            return std::bit_cast<float>(static_cast<std::uint32_t>(integer));
        }
        return std::nullopt;
    }
    if (type == "string" && storage == Storage::Text) return text;
    return std::nullopt;
}

}  // namespace engine
