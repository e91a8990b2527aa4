#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Appends what the game sent to an SDK as one JSON line to a file in the save folder, so a person can
// read it. Each line carries the run's id, the wall time (UTC), the frame and the unscaled time. A line
// is written whole or not at all: a write the disk cuts short is cut back to the last whole line, and a
// line a killed process left torn is dropped before the next is added. A file that would grow past the
// settings' `outputFileBytes` is first rotated to "<name>.1" (one older generation is kept), so the
// output stays bounded.
class ServiceOutput {
public:
    static void Append(std::string_view fileName, nlohmann::json record);
    // The file a name resolves to; empty when no save folder is set.
    static std::filesystem::path PathOf(std::string_view fileName);
};

}  // namespace engine
