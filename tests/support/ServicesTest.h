#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "EngineTest.h"
#include "engine/services/ServiceSettings.h"

namespace testsupport {

// The engine fixture with the simulated SDKs set up for a test: their save folder in the temporary
// folder, placeholder secrets, instant-enough latencies. Tests change `services()` in code.
class ServicesTest : public EngineTest {
protected:
    ServicesTest();
    ~ServicesTest() override;

    engine::ServiceSettings& services() { return engine::ServiceSettings::Current(); }
    std::filesystem::path saveDir() const { return temp() / "save"; }

    // Every line of a JSON-lines file of the save folder, optionally only those of one "type".
    std::vector<nlohmann::json> ReadLines(std::string_view fileName, std::string_view type = {}) const;
};

}  // namespace testsupport
