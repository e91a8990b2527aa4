#pragma once

#include <string_view>

#include "engine/math/Color.h"

namespace publisher {

// Where the publisher services' coloured debug lines go: "<color=#RRGGBB>" + text + "</color>".
class PublisherLog {
public:
    static void Write(std::string_view text, const engine::Color& color);
};

}  // namespace publisher
