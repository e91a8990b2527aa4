#include "engine/services/BackendApp.h"

#include "engine/services/ServiceClock.h"
#include "engine/services/ServiceSettings.h"

namespace engine {

void BackendApp::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    ++checks;
    const auto& settings = ServiceSettings::Current().backend;
    // The loader validated the name; a status set in code that is not a known name counts as "other".
    const DependencyStatus status =
        ParseDependencyStatus(settings.dependencyStatus).value_or(DependencyStatus::UnavailableOther);
    ServiceClock::Get().Schedule(settings.dependencyCheckLatency, [done = std::move(done), status] {
        if (done) done(status);
    });
}

}  // namespace engine
