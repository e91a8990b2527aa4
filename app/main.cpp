#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>

#include <unistd.h>

#include "app/AutoPlay/AutoPlayer.h"
#include "app/DevelopmentServices.h"
#include "app/GameFamily.h"
#include "app/GameOptions.h"
#include "app/Run/ModeMenuPrompt.h"
#include "app/Run/RunId.h"
#include "app/Run/RunReport.h"
#include "app/Run/RunSummary.h"
#include "app/Run/SaveFolder.h"
#include "app/Run/StopSignal.h"
#include "content/Content.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/InputService.h"
#include "engine/net/WebHosts.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/PngFile.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"
#include "engine/services/ServiceSettings.h"
#include "engine/window/GameDisplay.h"

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "game: %s\n", message.c_str());
    return 1;
}

// --- Options to settings ---

// The file's settings, or, without one, a development build's. Throws ServiceSettingsError.
engine::ServiceSettings ServicesOf(const app::GameOptions& options, const app::GameFamily& family,
                                   const std::string& runId) {
    engine::ServiceSettings services =
        options.settings ? engine::ServiceSettings::Load(*options.settings) : app::DevelopmentServices();
    // What the game sends to the services is written beside the player's save, each line naming the run.
    services.saveDir = family.SaveDir();
    services.runId = runId;
    return services;
}

// --- The run ---

// What ends a run before its frames or seconds: a stop signal, or the player closing the window.
std::optional<std::string> Interrupted(const engine::GameDisplay* display) {
    if (app::StopSignal::Received() == SIGINT) return "SIGINT";
    if (app::StopSignal::Received() == SIGTERM) return "SIGTERM";
    if (display && display->closeRequested()) return "window";
    return std::nullopt;
}

bool Done(const app::GameOptions& options, const engine::GameDisplay* display) {
    if (Interrupted(display) || engine::Resources::Broken()) return true;
    if (options.frames && engine::Time::frameCount() >= *options.frames) return true;
    return options.seconds && engine::Time::unscaledTimeAsDouble() >= *options.seconds - 1e-9;
}

std::string StoppedBy(const app::GameOptions& options, const engine::GameDisplay* display) {
    if (auto interrupted = Interrupted(display)) return *interrupted;
    return options.frames && engine::Time::frameCount() >= *options.frames ? "frames" : "seconds";
}

// Boots the game and steps it until the run is done, then prints and writes its summary (and its last
// frame's picture when asked). Returns the exit code: 0, or 1 with a message on stderr.
int Run(const app::GameOptions& options, const app::GameFamily& family,
        std::optional<engine::InputScript> script, engine::GameDisplay* display, app::RunEnd end) {
    try {
        engine::Runtime runtime;
        auto& input = runtime.Service<engine::InputService>();
        // A desktop has a keyboard: the player's keys always act, the debug shortcuts only with --dev.
        input.SetKeyboardPresent(true);
        input.SetDebugShortcuts(options.dev);
        if (script) input.Play(std::move(*script));
        content::RegisterAll();

        const auto tally = family.MakeTally();
        std::optional<app::AutoPlayer> autoPlayer;
        std::optional<app::ModeMenuPrompt> prompt;
        if (options.autoplay) {
            autoPlayer.emplace(input, family.Behaviours());
        } else if (!options.window) {
            // In a window the player sees the menu and clicks it; headless, nothing shows it.
            prompt.emplace(input);
        }
        app::RunReport report(runtime, *tally,
                              {options.reportEvery, options.summaryJson, ::isatty(STDOUT_FILENO) == 1});

        runtime.Boot(family.BootScene());
        report.Start();
        const auto afterFrame = [&] {
            if (display) display->AfterFrame(input);
            tally->AfterFrame();
            if (autoPlayer) autoPlayer->AfterFrame();
            if (prompt) prompt->AfterFrame();
            report.AfterFrame();
            if (Done(options, display)) runtime.Quit();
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
        if (const std::string* broken = engine::Resources::Broken()) throw engine::ResourceError(*broken);
        end.stoppedBy = StoppedBy(options, display);
        report.Finish(std::move(end));
        if (options.screenshot) {
            display->SaveScreenshot(*options.screenshot);
            std::printf("[screenshot] %s\n", options.screenshot->string().c_str());
        }
    } catch (const engine::ResourceError& e) {
        return Fail(std::string("a data file of the game is broken: ") + e.what());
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

    const app::GameFamily family(options);
    // One run per save folder: held until the process ends.
    std::optional<app::SaveFolder> saveFolder;
    std::optional<engine::InputScript> script;
    app::RunEnd end{.runId = app::NewRunId()};
    try {
        saveFolder.emplace(family.SaveDir());
        if (options.summaryJson) app::RunSummary::CheckWritable(*options.summaryJson);
        auto services = ServicesOf(options, family, end.runId);
        engine::WebHosts::Set(services.hosts);
        engine::ServiceSettings::Install(std::move(services));
        engine::PlayerPrefs::Open(family.SaveDir() / "prefs.db");
        if (options.input) script = engine::InputScript::Load(*options.input);
    } catch (const std::exception& e) {
        engine::PlayerPrefs::Close();
        return Fail(e.what());
    }
    // A run without --seed draws one, and its summary says which, so it can be played again.
    end.seed = options.seed ? *options.seed : std::random_device{}();
    engine::Random::InitState(end.seed);

    // Drawing starts before the first scene, so every picture the game takes has pixels.
    std::unique_ptr<engine::GameDisplay> display;
    if (options.window || options.screenshot) {
        std::string error;
        display = engine::GameDisplay::Open(options.window, error);
        if (!display) {
            engine::PlayerPrefs::Close();
            return Fail(error);
        }
    }

    app::StopSignal::Install();
    const int exitCode = Run(options, family, std::move(script), display.get(), std::move(end));
    engine::PlayerPrefs::Close();
    return exitCode != 0 ? exitCode : app::StopSignal::ExitCode();
}
