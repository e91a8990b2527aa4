/*
 * Converts a dependency status to its text name and back. Both directions use one table indexed by
 * the enumerator's value, so the enum and the table must keep the same order and length.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace engine {

// What the backend's dependency check reports.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdateRequired,
    UnavailableOther,
};

inline constexpr std::array<std::string_view, 8> kDependencyStatusNames = {
    "available",
    "unavailable_disabled",
    "unavailable_invalid",
    "unavailable_missing",
    "unavailable_permission",
    "unavailable_updating",
    "unavailable_update_required",
    "unavailable_other",
};

// There is no range check: the status must be one of the enumerators.
inline std::string_view ToString(DependencyStatus status) {
    return kDependencyStatusNames[static_cast<size_t>(status)];
}

// The match is exact and case-sensitive: "unavailable_disabled" is found at index 1 and gives
// UnavailableDisabled, while "Available" gives nothing.
inline std::optional<DependencyStatus> ParseDependencyStatus(std::string_view text) {
    for (size_t i = 0; i < kDependencyStatusNames.size(); ++i) {
        if (kDependencyStatusNames[i] == text) return static_cast<DependencyStatus>(i);
    }
    return std::nullopt;
}

inline bool IsKnownDependencyStatus(std::string_view text) { return ParseDependencyStatus(text).has_value(); }

}  // namespace engine
