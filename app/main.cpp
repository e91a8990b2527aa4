#include <atomic>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <random>

#include <fmt/format.h>

#include "app/AutoPlay/AutoPlayer.h"
#include "app/DevelopmentServices.h"
#include "app/GameFamily.h"
#include "app/GameOptions.h"
#include "content/Content.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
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
std::atomic<bool> g_stopSignal{false};

void OnSignal(int) { g_stopSignal = true; }

int Fail(const std::string& message) {
    std::fprintf(stderr, "game: %s\n", message.c_str());
    return 1;
}

// The save folder must exist and take a file, or nothing the player does could be kept.
std::string CheckSaveDir(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return fmt::format("save folder '{}' can't be created: {}", dir.string(), ec.message());
    if (!std::filesystem::is_directory(dir, ec))
        return fmt::format("save folder '{}' is not a folder", dir.string());
    const auto probe = dir / ".write-probe";
    {
        std::ofstream out(probe);
        if (!(out << "ok")) return fmt::format("save folder '{}' is not writable", dir.string());
    }
    std::filesystem::remove(probe, ec);
    return {};
}

std::string DescribeRun(const engine::Runtime& runtime, const app::RunTally& tally) {
    std::string line = fmt::format("scene={} frame={} time={:.2f}s unscaled={:.2f}s objects={} exceptions={}",
                                   engine::SceneManager::GetActiveSceneName(), engine::Time::frameCount(),
                                   engine::Time::timeAsDouble(), engine::Time::unscaledTimeAsDouble(),
                                   runtime.ObjectCount(), runtime.ExceptionCount());
    for (const auto& [label, value] : tally.Describe()) line += fmt::format(" {}={}", label, value);
    return line;
}
}  // namespace

int main(int argc, char** argv) {
    app::GameOptions options;
    if (auto exitCode = app::ParseOptions(argc, argv, options)) return *exitCode;

    const app::GameFamily family(options);
    if (auto error = CheckSaveDir(family.SaveDir()); !error.empty()) return Fail(error);
    engine::ServiceSettings services;
    if (options.settings) {
        try {
            services = engine::ServiceSettings::Load(*options.settings);
        } catch (const engine::ServiceSettingsError& e) {
            return Fail(e.what());
        }
    } else {
        services = app::DevelopmentServices();
    }
    // What the game sends to the services is written beside the player's save.
    services.saveDir = family.SaveDir();
    engine::WebHosts::Set(services.hosts);
    engine::ServiceSettings::Install(std::move(services));
    try {
        engine::PlayerPrefs::Open(family.SaveDir() / "prefs.db");
    } catch (const engine::PlayerPrefsError& e) {
        return Fail(e.what());
    }
    std::optional<engine::InputScript> inputScript;
    if (options.input) {
        try {
            inputScript = engine::InputScript::Load(*options.input);
        } catch (const engine::InputScriptError& e) {
            return Fail(e.what());
        }
    }
    engine::Random::InitState(options.seed ? *options.seed : std::random_device{}());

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

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    int exitCode = 0;
    try {
        engine::Runtime runtime;
        auto& input = runtime.Service<engine::InputService>();
        // On a desktop every player has a keyboard; the debug shortcuts act only with --dev.
        input.SetKeyboardPresent(options.dev);
        if (inputScript) input.Play(std::move(*inputScript));
        content::RegisterAll();
        const auto tally = family.MakeTally();
        std::optional<app::AutoPlayer> autoPlayer;
        if (options.autoplay) autoPlayer.emplace(input, family.Behaviours());
        runtime.Boot(family.BootScene());
        std::printf("[start] %s\n", DescribeRun(runtime, *tally).c_str());

        const auto done = [&] {
            // A closed window ends the run as a stop signal does: summary printed, save kept.
            if (g_stopSignal || (display && display->closeRequested())) return true;
            if (engine::Resources::Broken()) return true;
            if (options.frames && engine::Time::frameCount() >= *options.frames) return true;
            return options.seconds && engine::Time::unscaledTimeAsDouble() >= *options.seconds - 1e-9;
        };
        double nextProgress = 5.0;
        const auto afterFrame = [&] {
            if (display) display->AfterFrame(input);
            tally->AfterFrame();
            if (autoPlayer) autoPlayer->AfterFrame();
            if (engine::Time::unscaledTimeAsDouble() >= nextProgress) {
                std::printf("[progress] %s\n", DescribeRun(runtime, *tally).c_str());
                std::fflush(stdout);
                nextProgress += 5.0;
            }
            if (done()) runtime.Quit();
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
        std::printf("[summary] %s\n", DescribeRun(runtime, *tally).c_str());
        if (options.screenshot) {
            try {
                display->SaveScreenshot(*options.screenshot);
                std::printf("[screenshot] %s\n", options.screenshot->string().c_str());
            } catch (const engine::PngError& e) {
                exitCode = Fail(e.what());
            }
        }
    } catch (const engine::ResourceError& e) {
        exitCode = Fail(std::string("a data file of the game is broken: ") + e.what());
    } catch (const std::exception& e) {
        exitCode = Fail(e.what());
    }
    engine::PlayerPrefs::Close();
    return exitCode;
}
