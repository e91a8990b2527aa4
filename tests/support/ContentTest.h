#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "EngineTest.h"
#include "engine/resources/Resources.h"

namespace testsupport {

// The engine fixture with the resources root in the temporary folder, so a test writes the data assets
// it loads.
class ContentTest : public EngineTest {
protected:
    ContentTest() : previousRoot(engine::Resources::Root()) { engine::Resources::SetRoot(temp().path()); }
    ~ContentTest() override { engine::Resources::SetRoot(previousRoot); }

    // Writes <root>/<path>.json.
    void Write(const std::string& path, const std::string& text) {
        const auto file = temp().path() / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

private:
    std::filesystem::path previousRoot;
};

}  // namespace testsupport
