#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Debug.h"

namespace app {

struct GameOptions {
    std::optional<double> seconds;
    std::optional<int> frames;
    std::optional<uint32_t> seed;
    std::optional<float> fixedDt;
    std::filesystem::path saveDir;
    std::optional<std::filesystem::path> settings;
    std::optional<std::filesystem::path> input;
    bool autoplay = false;
    // The world ID ("lava", "jump", "roller") whose card the autoplay plays first in the mode menu.
    std::optional<std::string> autoplayWorld;
    bool dev = false;
    engine::LogLevel logLevel = engine::LogLevel::Info;
    std::optional<std::filesystem::path> summaryJson;
    // Seconds between the report lines of the player's whereabouts; none without the option.
    std::optional<double> reportEvery;
    // The conveyor variant instead of the live game, on its own save beside the live one.
    bool variant = false;
    // Play in a window (keyboard and mouse) instead of headless.
    bool window = false;
    // A picture of the last frame, drawn off-screen.
    std::optional<std::filesystem::path> screenshot;
};

// Parses the command line. Returns the exit code to leave with when parsing ends the program (help, or
// a bad option, which is reported on stderr); nullopt to go on.
std::optional<int> ParseOptions(int argc, char** argv, GameOptions& options);

// $XDG_DATA_HOME/worker-field, or ~/.local/share/worker-field.
std::filesystem::path DefaultSaveDir();

}  // namespace app
