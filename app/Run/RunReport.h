#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {
class Runtime;
}  // namespace engine

namespace app {

class RunTally;
struct RunEnd;

// What the program prints of a run on stdout as it goes: a start line, a progress line every 5 seconds
// of the unscaled clock, a report line of where things are every `reportEvery` seconds when asked, and at
// the end the summary line, with a short readable block on a terminal and the summary file when asked.
class RunReport {
public:
    struct Settings {
        std::optional<double> reportEvery;
        std::optional<std::filesystem::path> summaryJson;
        bool readable = false;  // the block for a person after the summary line
    };

    RunReport(const engine::Runtime& runtime, const RunTally& tally, Settings settings);

    void Start();
    void AfterFrame();
    // Fills in the clock, scene and exceptions of `end`; throws RunSummaryError when the file can't be
    // written (the lines are printed first).
    void Finish(RunEnd end);

private:
    std::string Line() const;

    const engine::Runtime& runtime;
    const RunTally& tally;
    Settings settings;
    double nextProgress = kProgressEvery;
    double nextReport = 0.0;

    static constexpr double kProgressEvery = 5.0;
};

}  // namespace app
