/*
 * Installs service settings for the life of a fixture, resets them when it ends, and reads back
 * the JSON-lines files from its save folder.
 */
#include "ServicesTest.h"

#include <fstream>

namespace testsupport {

ServicesTest::ServicesTest() {
    engine::ServiceSettings settings;
    settings.saveDir = saveDir();
    settings.ads.sdkKey = "test-sdk-key-0000";
    settings.attribution.appToken = "test-app-token";
    engine::ServiceSettings::Install(std::move(settings));
}

ServicesTest::~ServicesTest() { engine::ServiceSettings::Reset(); }

std::vector<nlohmann::json> ServicesTest::ReadLines(std::string_view fileName, std::string_view type) const {
    std::vector<nlohmann::json> out;
    std::ifstream in(saveDir() / std::filesystem::path(fileName));
    for (std::string line; std::getline(in, line);) {
        // A blank line is not JSON, and parse would throw on it.
        if (line.empty()) continue;
        nlohmann::json j = nlohmann::json::parse(line);
        // With no type asked for, each parsed line is kept.
        if (type.empty() || j.value("type", "") == type) out.push_back(std::move(j));
    }
    return out;
}

}  // namespace testsupport
