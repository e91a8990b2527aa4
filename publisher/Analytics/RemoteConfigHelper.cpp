/*
 * Reads one key from the engine's remote configuration on each call and keeps no copy. A reading
 * that does not exist is passed on as nullopt, which lets a caller tell it from a real false or
 * zero.
 */
#include "publisher/Analytics/RemoteConfigHelper.h"

#include <cstdint>

#include "engine/services/RemoteConfig.h"

namespace publisher {

std::string RemoteConfigHelper::GetString(std::string_view key) {
    return engine::RemoteConfig::Get().GetValue(key).StringValue();
}

std::optional<bool> RemoteConfigHelper::TryGetBool(std::string_view key) {
    return engine::RemoteConfig::Get().GetValue(key).BooleanValue();
}

std::optional<int> RemoteConfigHelper::TryGetInt(std::string_view key) {
    const auto v = engine::RemoteConfig::Get().GetValue(key).LongValue();
    if (!v) return std::nullopt;
    // The unsigned casts keep the low 32 bits: 4294967297 becomes 1 and 4294967295 becomes -1.
    return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(*v)));
}

std::optional<float> RemoteConfigHelper::TryGetFloat(std::string_view key) {
    const auto v = engine::RemoteConfig::Get().GetValue(key).DoubleValue();
    if (!v) return std::nullopt;
    return static_cast<float>(*v);
}

}  // namespace publisher
