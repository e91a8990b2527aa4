#pragma once

#include <string>
#include <string_view>

namespace engine {

// Percent-encodes every byte except the unreserved characters (A-Z a-z 0-9 - . _ ~), so the text can stand
// as one path segment or one query value.
std::string PercentEncode(std::string_view text);

}  // namespace engine
