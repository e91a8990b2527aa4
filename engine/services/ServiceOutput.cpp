#include "engine/services/ServiceOutput.h"

#include <fstream>
#include <set>
#include <string>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/DateTime.h"
#include "engine/services/ServiceSettings.h"

namespace engine {
namespace {
// UTC, to the millisecond: "2026-06-15T12:00:00.250Z".
std::string WallTime() {
    const DateTime now = DateTime::UtcNow();
    const int64_t millis = now.Ticks() % DateTime::TicksPerSecond / (DateTime::TicksPerSecond / 1000);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", now.Year(), now.Month(), now.Day(),
                       now.Hour(), now.Minute(), now.Second(), millis);
}
}  // namespace

std::filesystem::path ServiceOutput::PathOf(std::string_view fileName) {
    const auto& dir = ServiceSettings::Current().saveDir;
    if (dir.empty()) return {};
    return dir / std::filesystem::path(fileName);
}

void ServiceOutput::Append(std::string_view fileName, nlohmann::json record) {
    const std::filesystem::path file = PathOf(fileName);
    if (file.empty()) return;
    // The run and the clocks first and then the record, so the lines read in a stable order.
    nlohmann::ordered_json line = {{"run", ServiceSettings::Current().runId},
                                   {"wall", WallTime()},
                                   {"frame", Runtime::HasCurrent() ? Time::frameCount() : 0},
                                   {"time", Runtime::HasCurrent() ? Time::unscaledTimeAsDouble() : 0.0}};
    if (record.contains("type")) line["type"] = record["type"];
    for (const auto& [key, value] : record.items()) line[key] = value;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::app | std::ios::binary);
    if (out) out << line.dump() << '\n';
    out.flush();
    if (!out) {
        // Said once per file: a full disk must not flood the log.
        static std::set<std::string> reported;
        if (reported.insert(file.string()).second)
            Debug::LogError("Cannot write service output to " + file.string());
    }
}

}  // namespace engine
