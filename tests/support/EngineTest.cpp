/*
 * Gives each test its own engine state and the helpers it checks with. The fixture's constructor
 * resets the process-wide settings, opens the preference store inside its temporary folder and
 * only then makes the runtime; teardown runs the other way, runtime first. Log capture works
 * beside it by swapping the engine's log sink.
 */
#include "EngineTest.h"

#include <atomic>
#include <random>

#include <unistd.h>

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/WallClock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"

namespace testsupport {

LogCapture::LogCapture() {
    // Both vectors grow together, so levels[i] belongs to lines[i]. The sink holds this object's
    // address until the destructor puts the old one back, so nested captures must end in reverse
    // order.
    previous = engine::Debug::SetSink([this](engine::LogLevel level, std::string_view text) {
        lines.emplace_back(text);
        levels.push_back(level);
    });
}

LogCapture::~LogCapture() { engine::Debug::SetSink(std::move(previous)); }

std::vector<std::string> LogCapture::At(engine::LogLevel level) const {
    std::vector<std::string> out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (levels[i] == level) out.push_back(lines[i]);
    }
    return out;
}

int LogCapture::Count(std::string_view text) const {
    int n = 0;
    // Counts lines, not occurrences: a line holding the text twice adds one.
    for (const auto& line : lines) n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
}

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    // The process id separates parallel test processes, the counter separates folders within one
    // process.
    dir = std::filesystem::temp_directory_path() / ("game-test-" + std::to_string(::getpid()) + "-" +
                                                    std::to_string(counter++) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
}

TempDir::~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

EngineTest::EngineTest() {
    engine::Device::Reset();
    engine::WallClock::UseFixed(engine::WallClock::TicksOf(2026, 6, 15, 12, 0, 0));
    engine::Random::InitState(12345);
    engine::Resources::UnloadAll();
    engine::PlayerPrefs::Open(tempDir / "prefs.db");
    engineRuntime = std::make_unique<engine::Runtime>();
    engineRuntime->SetRethrowExceptions(true);
}

void EngineTest::TearDown() { engineRuntime.reset(); }

EngineTest::~EngineTest() {
    // Does nothing if TearDown has already ended the runtime. The store is closed here in the
    // body, before the tempDir member deletes its folder.
    engineRuntime.reset();
    engine::PlayerPrefs::Close();
    engine::Resources::UnloadAll();
    engine::WallClock::Reset();
}

bool EngineTest::StepUntil(const std::function<bool()>& done, double maxSeconds, float dt) {
    const double end = engine::Time::unscaledTimeAsDouble() + maxSeconds;
    // The condition is tested before the deadline, so one met by the last step still counts.
    while (!done()) {
        if (engine::Time::unscaledTimeAsDouble() >= end) return false;
        engineRuntime->Step(dt);
    }
    return true;
}

void EngineTest::Relaunch() {
    const bool rethrow = true;
    engineRuntime.reset();
    engine::PlayerPrefs::Close();
    engine::Resources::UnloadAll();
    // Same file as before, so saved preferences carry over; the clock, generator and device
    // settings are left alone.
    engine::PlayerPrefs::Open(tempDir / "prefs.db");
    engineRuntime = std::make_unique<engine::Runtime>();
    engineRuntime->SetRethrowExceptions(rethrow);
}

void EngineTest::RegisterScene(const std::string& name, std::function<void()> build) {
    engine::SceneManager::RegisterScene(name, std::move(build));
}

}  // namespace testsupport
