/*
 * Shared names for ability groups, compared by content when the processor checks its locks.
 */
#pragma once

#include <string_view>

namespace SimpleCharacter {

struct AbilityGroupNameQx {
    static constexpr std::string_view None = "";
    static constexpr std::string_view Gravity = "Gravity";
    static constexpr std::string_view Movement = "Movement";
};

}  // namespace SimpleCharacter
