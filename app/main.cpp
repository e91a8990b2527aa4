#include <csignal>
#include <cstdio>
#include <optional>
#include <random>

#include <unistd.h>

#include "app/AutoPlay/AutoPlayer.h"
#include "app/AutoPlay/Live/LiveAutoPlay.h"
#include "app/GameOptions.h"
#include "app/Run/ModeMenuPrompt.h"
#include "app/Run/RunId.h"
#include "app/Run/RunReport.h"
#include "app/Run/RunSummary.h"
#include "app/Run/SaveFolder.h"
#include "app/Run/StopSignal.h"
#include "app/Tally/LiveRunTally.h"
#include "content/Content.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/InputService.h"
#include "engine/net/WebHosts.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/ServiceSettings.h"

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "game: %s\n", message.c_str());
    return 1;
}

// --- Options to settings ---

// The key the simulated network takes when no settings file names one.
constexpr const char* kTestAdsKey = "test-ads";

// The file's settings, or, without one, a development build's on the simulated network's test ads (a real
// SDK key only ever comes from a file). Throws ServiceSettingsError.
engine::ServiceSettings ServicesOf(const app::GameOptions& options, const std::string& runId) {
    engine::ServiceSettings services;
    if (options.settings) {
        services = engine::ServiceSettings::Load(*options.settings);
    } else {
        services.ads.sdkKey = kTestAdsKey;
    }
    // What the game sends to the services is written beside the player's save, each line naming the run.
    services.saveDir = options.saveDir;
    services.runId = runId;
    return services;
}

app::live::Plan PlanOf(const app::GameOptions& options) {
    app::live::Plan plan;
    if (options.autoplayWorld) plan.firstWorld = *options.autoplayWorld;
    return plan;
}

// --- The run ---

bool Done(const app::GameOptions& options) {
    if (app::StopSignal::Received() != 0) return true;
    if (options.frames && engine::Time::frameCount() >= *options.frames) return true;
    return options.seconds && engine::Time::unscaledTimeAsDouble() >= *options.seconds - 1e-9;
}

std::string StoppedBy(const app::GameOptions& options) {
    if (app::StopSignal::Received() == SIGINT) return "SIGINT";
    if (app::StopSignal::Received() == SIGTERM) return "SIGTERM";
    return options.frames && engine::Time::frameCount() >= *options.frames ? "frames" : "seconds";
}

// Boots the live game and steps it until the run is done, then prints and writes its summary. Returns the
// exit code: 0, or 1 with a message on stderr.
int Run(const app::GameOptions& options, std::optional<engine::InputScript> script, app::RunEnd end) {
    try {
        engine::Runtime runtime;
        auto& input = runtime.Service<engine::InputService>();
        // A desktop has a keyboard: the player's keys always act, the debug shortcuts only with --dev.
        input.SetKeyboardPresent(true);
        input.SetDebugShortcuts(options.dev);
        if (script) input.Play(std::move(*script));
        content::RegisterAll();

        app::LiveRunTally tally;
        std::optional<app::AutoPlayer> autoPlayer;
        std::optional<app::ModeMenuPrompt> prompt;
        if (options.autoplay) {
            autoPlayer.emplace(input, app::live::Behaviours(PlanOf(options)));
        } else {
            prompt.emplace(input);
        }
        app::RunReport report(runtime, tally,
                              {options.reportEvery, options.summaryJson, ::isatty(STDOUT_FILENO) == 1});

        runtime.Boot(content::kBootScene);
        report.Start();
        const auto afterFrame = [&] {
            tally.AfterFrame();
            if (autoPlayer) autoPlayer->AfterFrame();
            if (prompt) prompt->AfterFrame();
            report.AfterFrame();
            if (Done(options)) runtime.Quit();
        };
        if (options.fixedDt) {
            while (!runtime.QuitRequested()) {
                runtime.Step(*options.fixedDt);
                afterFrame();
            }
        } else {
            // The start hook sets the target frame rate to the screen's refresh rate.
            const int fps = engine::Application::targetFrameRate();
            runtime.RunRealtime(-1.0, fps > 0 ? fps : 60, afterFrame);
        }
        end.stoppedBy = StoppedBy(options);
        report.Finish(std::move(end));
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    app::GameOptions options;
    if (auto exitCode = app::ParseOptions(argc, argv, options)) return *exitCode;
    engine::Debug::SetLevel(options.logLevel);

    // One run per save folder: held until the process ends.
    std::optional<app::SaveFolder> saveFolder;
    std::optional<engine::InputScript> script;
    app::RunEnd end{.runId = app::NewRunId()};
    try {
        saveFolder.emplace(options.saveDir);
        if (options.summaryJson) app::RunSummary::CheckWritable(*options.summaryJson);
        auto services = ServicesOf(options, end.runId);
        engine::WebHosts::Set(services.hosts);
        engine::ServiceSettings::Install(std::move(services));
        engine::PlayerPrefs::Open(options.saveDir / "prefs.db");
        if (options.input) script = engine::InputScript::Load(*options.input);
    } catch (const std::exception& e) {
        engine::PlayerPrefs::Close();
        return Fail(e.what());
    }
    // A run without --seed draws one, and its summary says which, so it can be played again.
    end.seed = options.seed ? *options.seed : std::random_device{}();
    engine::Random::InitState(end.seed);

    app::StopSignal::Install();
    const int exitCode = Run(options, std::move(script), std::move(end));
    engine::PlayerPrefs::Close();
    return exitCode != 0 ? exitCode : app::StopSignal::ExitCode();
}
