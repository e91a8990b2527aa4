/*
 * Keeps breadcrumb messages in memory and appends them to the service output as JSON lines.
 */
#include "engine/services/CrashReports.h"

#include "engine/services/ServiceOutput.h"

namespace engine {

void CrashReports::Log(std::string_view message) {
    logs.emplace_back(message);
    ServiceOutput::Append(kFile, {{"type", "log"}, {"message", message}});
}

}  // namespace engine
