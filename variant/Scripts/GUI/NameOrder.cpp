/*
 * Compares names in three steps: the first letter that differs without case, then length, then raw
 * bytes. So "ab" comes before "ABC", and "Abc" before "abc" because 'A' is 65 and 'a' is 97.
 */
#include "variant/Scripts/GUI/NameOrder.h"

#include <algorithm>
#include <cstddef>

namespace variant {
namespace {
unsigned char Folded(char c) {
    // Unsigned, so bytes above 127 sort after ASCII even where char is signed.
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}
}  // namespace

int NameOrder::Compare(std::string_view a, std::string_view b) {
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        const unsigned char x = Folded(a[i]);
        const unsigned char y = Folded(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

}  // namespace variant
