/*
 * Drops carriage returns by remove and erase, so "a\r\nb" becomes "a\nb".
 */
#include "publisher/Common/MyAPIExtention.h"

#include <algorithm>

namespace publisher {

std::string MyAPIExtention::CheckCorrect(std::optional<std::string_view> text) {
    if (!text) return {};
    std::string out(*text);
    out.erase(std::remove(out.begin(), out.end(), '\r'), out.end());
    return out;
}

}  // namespace publisher
