#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/services/RemoteValue.h"

namespace engine {

enum class FetchStatus { NoFetchYet, Pending, Success, Failure };

// The backend's remote configuration: defaults set by the game, values fetched from the server (the
// services settings stand in for it) and made current by Activate. Activated values persist in the save
// folder like the real SDK's cache, so a later run starts with them. Every completion comes later, on the
// main thread.
class RemoteConfig : public RuntimeService {
public:
    static RemoteConfig& Get() { return Runtime::Current().Service<RemoteConfig>(); }
    static constexpr std::string_view kActiveFile = "backend_remote_config.json";

    RemoteConfig();

    // Replaces the defaults.
    void SetDefaults(std::vector<std::pair<std::string, std::string>> values, std::function<void()> done);
    // Fetches unless a successful fetch is younger than `cacheAgeSeconds`; reports success.
    void Fetch(double cacheAgeSeconds, std::function<void(bool success)> done);
    FetchStatus LastFetchStatus() const { return lastStatus; }
    // Makes the last fetched values current; reports whether anything new was activated.
    void Activate(std::function<void(bool activated)> done);

    // Every key with a default or a current value, by key.
    std::map<std::string, RemoteValue> AllValues() const;
    RemoteValue GetValue(std::string_view key) const;

    int FetchCount() const { return fetches; }
    const std::map<std::string, std::string>& Defaults() const { return defaults; }

private:
    void SaveActive() const;
    void LoadActive();

    std::map<std::string, std::string> defaults;
    std::map<std::string, std::string> active;
    std::optional<std::map<std::string, std::string>> fetched;  // waiting for Activate
    FetchStatus lastStatus = FetchStatus::NoFetchYet;
    double lastSuccessTime = -1.0;
    int fetches = 0;
};

}  // namespace engine
