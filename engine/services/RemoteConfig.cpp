#include "engine/services/RemoteConfig.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/platform/ExternalFile.h"
#include "engine/platform/ExternalJson.h"
#include "engine/services/ServiceClock.h"
#include "engine/services/ServiceOutput.h"
#include "engine/services/ServiceSettings.h"

namespace engine {

RemoteConfig::RemoteConfig() { LoadActive(); }

void RemoteConfig::SetDefaults(std::vector<std::pair<std::string, std::string>> values,
                               std::function<void()> done) {
    defaults.clear();
    for (auto& [key, value] : values) defaults.emplace(std::move(key), std::move(value));
    ServiceClock::Get().Schedule(ServiceSettings::Current().backend.setDefaultsLatency,
                                 [done = std::move(done)] {
                                     if (done) done();
                                 });
}

void RemoteConfig::Fetch(double cacheAgeSeconds, std::function<void(bool)> done) {
    const double now = Time::unscaledTimeAsDouble();
    if (lastSuccessTime >= 0.0 && cacheAgeSeconds > 0.0 && now - lastSuccessTime < cacheAgeSeconds) {
        ServiceClock::Get().Schedule(0.0, [done = std::move(done)] {
            if (done) done(true);
        });
        return;
    }
    ++fetches;
    lastStatus = FetchStatus::Pending;
    const auto& settings = ServiceSettings::Current().backend;
    ServiceClock::Get().Schedule(settings.fetchLatency, [this, done = std::move(done)] {
        const auto& current = ServiceSettings::Current().backend;
        const bool ok = !current.fetchFails;
        if (ok) {
            fetched = current.remoteValues;
            lastStatus = FetchStatus::Success;
            lastSuccessTime = Time::unscaledTimeAsDouble();
        } else {
            lastStatus = FetchStatus::Failure;
        }
        if (done) done(ok);
    });
}

void RemoteConfig::Activate(std::function<void(bool)> done) {
    ServiceClock::Get().Schedule(ServiceSettings::Current().backend.activateLatency,
                                 [this, done = std::move(done)] {
                                     bool activated = false;
                                     if (fetched) {
                                         activated = *fetched != active;
                                         active = std::move(*fetched);
                                         fetched.reset();
                                         SaveActive();
                                     }
                                     if (done) done(activated);
                                 });
}

std::map<std::string, RemoteValue> RemoteConfig::AllValues() const {
    std::map<std::string, RemoteValue> all;
    for (const auto& [key, value] : defaults) all[key] = RemoteValue(value, RemoteValueSource::Default);
    for (const auto& [key, value] : active) all[key] = RemoteValue(value, RemoteValueSource::Remote);
    return all;
}

RemoteValue RemoteConfig::GetValue(std::string_view key) const {
    const std::string k(key);
    if (auto it = active.find(k); it != active.end())
        return RemoteValue(it->second, RemoteValueSource::Remote);
    if (auto it = defaults.find(k); it != defaults.end())
        return RemoteValue(it->second, RemoteValueSource::Default);
    return RemoteValue();
}

void RemoteConfig::SaveActive() const {
    const auto file = ServiceOutput::PathOf(kActiveFile);
    if (file.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::trunc | std::ios::binary);
    out << nlohmann::json(active).dump(2) << '\n';
    if (!out) Debug::LogError("Cannot write the remote configuration cache " + file.string());
}

void RemoteConfig::LoadActive() {
    const auto file = ServiceOutput::PathOf(kActiveFile);
    if (file.empty()) return;
    try {
        active = ExternalJson::ReadFile(file).get<std::map<std::string, std::string>>();
    } catch (const ExternalFileError& e) {
        if (!e.missing())
            Debug::LogError("Ignoring the remote configuration cache: " + std::string(e.what()));
        active.clear();
    } catch (const std::exception& e) {
        // A damaged cache is what a first run has: no activated values.
        Debug::LogError("Ignoring the remote configuration cache " + file.string() + ": " + e.what());
        active.clear();
    }
}

}  // namespace engine
