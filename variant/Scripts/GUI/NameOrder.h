#pragma once

#include <string_view>

namespace variant {

// The order lists show names in, the same on every machine whatever its language settings: letters
// compared without case (ASCII), then byte by byte, so names that differ only in case still have a
// fixed order.
struct NameOrder {
    static int Compare(std::string_view a, std::string_view b);
    bool operator()(std::string_view a, std::string_view b) const { return Compare(a, b) < 0; }
};

}  // namespace variant
