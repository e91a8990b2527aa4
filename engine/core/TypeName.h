#pragma once

#include <string_view>

namespace engine {

namespace detail {
template <typename T>
constexpr std::string_view RawTypeName() {
    // Both g++ and clang++ spell the template argument as "T = ns::Name" in the pretty function name.
    constexpr std::string_view pretty = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "T = ";
    constexpr auto start = pretty.find(marker) + marker.size();
    constexpr auto end = pretty.find_first_of(";]", start);
    return pretty.substr(start, end - start);
}

constexpr std::string_view StripTemplateArgs(std::string_view name) { return name.substr(0, name.find('<')); }
}  // namespace detail

// Stable names of a type, the same on every compiler and run: the qualified name ("foundation::RateGUI")
// and the simple one ("RateGUI"). A class may override both by declaring `static constexpr
// std::string_view kTypeName`.
template <typename T>
constexpr std::string_view QualifiedTypeName() {
    if constexpr (requires { T::kTypeName; }) {
        return T::kTypeName;
    } else {
        return detail::RawTypeName<T>();
    }
}

template <typename T>
constexpr std::string_view SimpleTypeName() {
    constexpr std::string_view qualified = QualifiedTypeName<T>();
    constexpr std::string_view base = detail::StripTemplateArgs(qualified);
    constexpr auto colon = base.rfind("::");
    if constexpr (colon == std::string_view::npos) {
        return qualified;
    } else {
        return qualified.substr(colon + 2);
    }
}

}  // namespace engine
