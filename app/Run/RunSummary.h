#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace app {

class RunTally;

class RunSummaryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How a run went, beside what its tally says.
struct RunEnd {
    std::string runId;
    uint32_t seed = 0;
    int frames = 0;
    double seconds = 0.0;   // of the unscaled clock
    double gameTime = 0.0;  // of the scaled clock, which stands while the game is paused
    std::string scene;
    int exceptions = 0;
    std::string stoppedBy;  // "frames", "seconds", "SIGINT", "SIGTERM"
};

// The end of a run as a file a program reads and as a few lines a person reads.
class RunSummary {
public:
    // {"run": how it went, "state": what it ends in, "counters": what it did}.
    static nlohmann::ordered_json Json(const RunEnd& end, const RunTally& tally);
    // A short block for a terminal: the run, its state a line a part, then the counters that moved.
    static std::string Readable(const nlohmann::ordered_json& summary);
    // Written whole or not at all (to a file beside it, then renamed over it); throws RunSummaryError.
    static void Write(const std::filesystem::path& file, const nlohmann::ordered_json& summary);
    // Before a run: that the file can be written, so a long run never ends without its summary.
    static void CheckWritable(const std::filesystem::path& file);
};

}  // namespace app
