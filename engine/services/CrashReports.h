#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"

namespace engine {

// The backend's crash reporting: breadcrumb lines kept for the next report, written to "crashes.jsonl".
class CrashReports : public RuntimeService {
public:
    static CrashReports& Get() { return Runtime::Current().Service<CrashReports>(); }
    static constexpr std::string_view kFile = "crashes.jsonl";

    void Log(std::string_view message);
    const std::vector<std::string>& Logs() const { return logs; }

private:
    std::vector<std::string> logs;
};

}  // namespace engine
