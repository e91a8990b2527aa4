#include "app/GameOptions.h"

#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

namespace app {

std::filesystem::path DefaultSaveDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "worker-field";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "worker-field";
    }
    return std::filesystem::current_path() / "worker-field-save";
}

std::optional<int> ParseOptions(int argc, char** argv, GameOptions& options) {
    CLI::App cli{"Runs the game headless."};
    double seconds = 0;
    int frames = 0;
    uint32_t seed = 0;
    float fixedDt = 0;
    std::string saveDir;
    std::string settings;
    std::string input;
    auto* secondsOpt = cli.add_option("--seconds", seconds, "Stop after this many seconds of (unscaled) time")
                           ->check(CLI::PositiveNumber);
    auto* framesOpt =
        cli.add_option("--frames", frames, "Stop after this many frames")->check(CLI::PositiveNumber);
    auto* seedOpt = cli.add_option("--seed", seed, "Seed of the random generator");
    auto* fixedOpt =
        cli.add_option("--fixed-dt", fixedDt, "Step frames of this many seconds instead of the wall clock")
            ->check(CLI::Range(0.0001, 1.0));
    cli.add_option("--save-dir", saveDir, "Folder of the saved game and of what the services send");
    auto* settingsOpt = cli.add_option("--settings", settings, "Settings file of the services (JSON)")
                            ->check(CLI::ExistingFile);
    auto* inputOpt =
        cli.add_option("--input", input, "Scripted input: timed keys, touches and actions (text lines)")
            ->check(CLI::ExistingFile);
    cli.add_flag("--dev", options.dev, "Enable the debug keyboard shortcuts");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = cli.exit(e);
        return code;
    }
    if (*secondsOpt) options.seconds = seconds;
    if (*framesOpt) options.frames = frames;
    if (*seedOpt) options.seed = seed;
    if (*fixedOpt) options.fixedDt = fixedDt;
    if (*settingsOpt) options.settings = settings;
    if (*inputOpt) options.input = input;
    options.saveDir = saveDir.empty() ? DefaultSaveDir() : std::filesystem::path(saveDir);
    return std::nullopt;
}

}  // namespace app
