/*
 * Keeps remote configuration in three layers: defaults, values fetched but still waiting, and
 * active values. Fetch fills the waiting layer, Activate moves it into the active one and saves
 * that to disk, and lookups prefer active values over defaults. The constructor reloads the saved
 * values. Completions go through the service clock, so callers get their answer in a later frame.
 */
#include "engine/services/RemoteConfig.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/platform/ExternalFile.h"
#include "engine/platform/ExternalJson.h"
#include "engine/services/ServiceClock.h"
#include "engine/services/ServiceOutput.h"
#include "engine/services/ServiceSettings.h"

namespace engine {
namespace {

// Writes a temporary file beside `file`, syncs it and renames it over `file`, so a reader finds the old
// file or the new one, whole. Gives the failure, or nothing.
std::string ReplaceFile(const std::filesystem::path& file, std::string_view text) {
    // Being in the same folder keeps the rename within one filesystem, which rename() requires.
    const std::string temporary = file.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fmt::format("cannot create '{}': {}", temporary, std::strerror(errno));
    std::string error;
    // write() may take fewer bytes than asked, so the loop goes on from where it stopped. An
    // interrupted call (EINTR) is tried again.
    for (std::size_t done = 0; done < text.size() && error.empty();) {
        const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written > 0) {
            done += static_cast<std::size_t>(written);
        } else if (written < 0 && errno != EINTR) {
            error = fmt::format("cannot write '{}': {}", temporary, std::strerror(errno));
        }
    }
    // The data must reach the disk before the rename; otherwise a power loss could leave the new
    // name on an incomplete file.
    if (error.empty() && ::fsync(fd) != 0) {
        error = fmt::format("cannot sync '{}': {}", temporary, std::strerror(errno));
    }
    // Closes the descriptor even after a failure, but keeps the first error as the one reported.
    if (::close(fd) != 0 && error.empty()) {
        error = fmt::format("cannot close '{}': {}", temporary, std::strerror(errno));
    }
    if (error.empty() && ::rename(temporary.c_str(), file.c_str()) != 0) {
        error = fmt::format("cannot rename '{}' to '{}': {}", temporary, file.string(), std::strerror(errno));
    }
    // On failure the temporary file is removed and the old file has not been touched.
    if (!error.empty()) {
        ::unlink(temporary.c_str());
        return error;
    }
    // The rename lasts a power loss once the folder is synced too; the file is whole either way.
    if (const int folder = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return {};
}

}  // namespace

RemoteConfig::RemoteConfig() { LoadActive(); }

void RemoteConfig::SetDefaults(std::vector<std::pair<std::string, std::string>> values,
                               std::function<void()> done) {
    defaults.clear();
    // The new defaults apply at once; just the completion waits. emplace keeps the first of two
    // equal keys, so ("a", "1") then ("a", "2") leaves "1".
    for (auto& [key, value] : values) defaults.emplace(std::move(key), std::move(value));
    ServiceClock::Get().Schedule(ServiceSettings::Current().backend.setDefaultsLatency,
                                 [done = std::move(done)] {
                                     if (done) done();
                                 });
}

void RemoteConfig::Fetch(double cacheAgeSeconds, std::function<void(bool)> done) {
    const double now = Time::unscaledTimeAsDouble();
    // A negative time means no fetch has succeeded yet, and an age of 0 forces a fetch. After a
    // success at 100 s with an age of 60, a call at 130 s is answered from the cache and one at
    // 170 s fetches again.
    if (lastSuccessTime >= 0.0 && cacheAgeSeconds > 0.0 && now - lastSuccessTime < cacheAgeSeconds) {
        // The cached answer also goes through the clock, so the callback does not run inside this
        // call.
        ServiceClock::Get().Schedule(0.0, [done = std::move(done)] {
            if (done) done(true);
        });
        return;
    }
    ++fetches;
    lastStatus = FetchStatus::Pending;
    const auto& settings = ServiceSettings::Current().backend;
    ServiceClock::Get().Schedule(settings.fetchLatency, [this, done = std::move(done)] {
        // The settings are read again here, so the outcome and values are those in force when the
        // fetch ends; the latency was fixed when it began.
        const auto& current = ServiceSettings::Current().backend;
        const bool ok = !current.fetchFails;
        if (ok) {
            // Replaces fetched values that were not activated yet.
            fetched = current.remoteValues;
            lastStatus = FetchStatus::Success;
            lastSuccessTime = Time::unscaledTimeAsDouble();
        } else {
            // A failure leaves the waiting values and the last success time as they were.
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
                                         // Compared before the move below empties the fetched map.
                                         // Fetching the same values again therefore reports false,
                                         // though they are still saved.
                                         activated = *fetched != active;
                                         active = std::move(*fetched);
                                         // Moving from the map leaves the optional set; without
                                         // the reset the next Activate would take the moved-from
                                         // map for new values.
                                         fetched.reset();
                                         SaveActive();
                                     }
                                     if (done) done(activated);
                                 });
}

std::map<std::string, RemoteValue> RemoteConfig::AllValues() const {
    std::map<std::string, RemoteValue> all;
    for (const auto& [key, value] : defaults) all[key] = RemoteValue(value, RemoteValueSource::Default);
    // Written second so that an active value replaces the default under the same key.
    for (const auto& [key, value] : active) all[key] = RemoteValue(value, RemoteValueSource::Remote);
    return all;
}

// Uses the same precedence as AllValues; an unknown key gives an empty Static value.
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
    // With no path the active values stay in memory only.
    if (file.empty()) return;
    std::error_code ec;
    // The error code keeps this from throwing on a filesystem error; if the folder is still
    // missing, ReplaceFile fails to create its file and that is logged.
    std::filesystem::create_directories(file.parent_path(), ec);
    if (const std::string error = ReplaceFile(file, nlohmann::json(active).dump(2) + '\n'); !error.empty()) {
        Debug::LogErrorFormat("Cannot write the remote configuration cache {} ({}); the previous cache stays",
                              file.string(), error);
    }
}

void RemoteConfig::LoadActive() {
    const auto file = ServiceOutput::PathOf(kActiveFile);
    if (file.empty()) return;
    try {
        active = ExternalJson::ReadFile(file).get<std::map<std::string, std::string>>();
    } catch (const ExternalFileError& e) {
        // A missing file is normal on a first run, so it is not reported.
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
