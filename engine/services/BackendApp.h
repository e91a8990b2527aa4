#pragma once

#include <functional>

#include "engine/core/Runtime.h"
#include "engine/services/DependencyStatus.h"

namespace engine {

// The backend SDK's entry point: the dependency check that must pass before its services are used.
class BackendApp : public RuntimeService {
public:
    static BackendApp& Get() { return Runtime::Current().Service<BackendApp>(); }

    // Reports the status set in the services settings, later on the main thread.
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done);
    int CheckCount() const { return checks; }

private:
    int checks = 0;
};

}  // namespace engine
