#pragma once

#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Appends what the game sent to an SDK as one JSON line to a file in the save folder, so a person can
// read it. Each line carries the run's id, the wall time (UTC), the frame and the unscaled time; it is
// flushed and closed at once.
class ServiceOutput {
public:
    static void Append(std::string_view fileName, nlohmann::json record);
    // The file a name resolves to; empty when no save folder is set.
    static std::filesystem::path PathOf(std::string_view fileName);
};

}  // namespace engine
