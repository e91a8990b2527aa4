#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace publisher {

class MyAPIExtention {
public:
    // The empty text for no text; otherwise the text without its carriage returns.
    static std::string CheckCorrect(std::optional<std::string_view> text);
};

}  // namespace publisher
