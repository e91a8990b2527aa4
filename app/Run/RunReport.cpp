/*
 * Writes a run's tagged lines to stdout: one at the start, others as their times come round, and a
 * summary at the end, which can also go out as readable text and as a JSON file. Start, AfterFrame
 * once a frame and Finish are meant to be called in that order. The runtime and the tally are held
 * by reference and must outlive the report.
 */
#include "app/Run/RunReport.h"

#include <cstdio>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/Run/RunSummary.h"
#include "app/Tally/RunTally.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace app {
namespace {

void Print(const char* kind, const std::string& text) {
    std::printf("[%s] %s\n", kind, text.c_str());
    // Flushed line by line, so a reader behind a pipe sees progress while the run goes on.
    std::fflush(stdout);
}

std::string Pairs(const RunTally::Labels& labels) {
    std::string out;
    for (const auto& [label, value] : labels)
        out += fmt::format("{}{}={}", out.empty() ? "" : " ", label, value);
    return out;
}

}  // namespace

RunReport::RunReport(const engine::Runtime& runtime, const RunTally& tally, Settings settings)
    : runtime(runtime), tally(tally), settings(std::move(settings)) {
    // `this->` is needed: the parameter of the same name has been moved from. The first report
    // comes after one whole period, not at 0.
    if (this->settings.reportEvery) nextReport = *this->settings.reportEvery;
}

std::string RunReport::Line() const {
    return fmt::format("scene={} frame={} time={:.2f}s unscaled={:.2f}s objects={} exceptions={} {}",
                       engine::SceneManager::GetActiveSceneName(), engine::Time::frameCount(),
                       engine::Time::timeAsDouble(), engine::Time::unscaledTimeAsDouble(),
                       runtime.ObjectCount(), runtime.ExceptionCount(), Pairs(tally.Describe()));
}

void RunReport::Start() { Print("start", Line()); }

void RunReport::AfterFrame() {
    const double now = engine::Time::unscaledTimeAsDouble();
    if (now >= nextProgress) {
        Print("progress", Line());
        nextProgress += kProgressEvery;
    }
    if (settings.reportEvery && now >= nextReport) {
        Print("report", fmt::format("time={:.2f}s {}", now, Pairs(tally.Whereabouts())));
        // Adding the period to the due time, not to `now`, avoids drift: every 5 s, a frame at
        // 5.02 still leaves the next line due at 10.
        nextReport += *settings.reportEvery;
    }
}

void RunReport::Finish(RunEnd end) {
    Print("summary", Line());
    // The clock, scene and exception fields are filled in here; the rest of `end` stays as the
    // caller set it.
    end.frames = engine::Time::frameCount();
    end.seconds = engine::Time::unscaledTimeAsDouble();
    end.gameTime = engine::Time::timeAsDouble();
    end.scene = std::string(engine::SceneManager::GetActiveSceneName());
    end.exceptions = runtime.ExceptionCount();
    // Text and file are made from this one object, so their figures agree.
    const nlohmann::ordered_json summary = RunSummary::Json(end, tally);
    if (settings.readable) {
        std::fputs(RunSummary::Readable(summary).c_str(), stdout);
        std::fflush(stdout);
    }
    if (settings.summaryJson) RunSummary::Write(*settings.summaryJson, summary);
}

}  // namespace app
