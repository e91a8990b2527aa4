#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace publisher {

// Live reads of one remote-configuration key. Before the fetch has been applied they give the defaults.
// The Try forms are empty when the value has no such reading (a text that is no number); the plain forms
// then give false, 0 or 0.0.
class RemoteConfigHelper {
public:
    static bool GetBool(std::string_view key) { return TryGetBool(key).value_or(false); }
    // The 64-bit integer reading cut to its low 32 bits.
    static int GetInt(std::string_view key) { return TryGetInt(key).value_or(0); }
    // The double reading narrowed to float.
    static float GetFloat(std::string_view key) { return TryGetFloat(key).value_or(0.f); }
    static std::string GetString(std::string_view key);

    static std::optional<bool> TryGetBool(std::string_view key);
    static std::optional<int> TryGetInt(std::string_view key);
    static std::optional<float> TryGetFloat(std::string_view key);
};

}  // namespace publisher
