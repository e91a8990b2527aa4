#pragma once

#include <string>
#include <string_view>

namespace publisher {

class FirebaseAnaliticsExtension {
public:
    // Every run of characters outside 0-9, a-z and A-Z becomes one "_"; then lower case.
    static std::string ToFireBaseEvent(std::string_view name);
};

}  // namespace publisher
