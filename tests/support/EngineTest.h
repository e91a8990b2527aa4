#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"

namespace testsupport {

// Collects log lines while alive, so tests can check what was logged.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines; }
    std::vector<std::string> Errors() const { return At(engine::LogLevel::Error); }
    std::vector<std::string> At(engine::LogLevel level) const;
    // Lines containing `text`.
    int Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    void Clear() {
        lines.clear();
        levels.clear();
    }

private:
    std::vector<std::string> lines;
    std::vector<engine::LogLevel> levels;
    engine::Debug::Sink previous;
};

// A temporary folder removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return dir; }
    std::filesystem::path operator/(const std::string& name) const { return dir / name; }

private:
    std::filesystem::path dir;
};

// A fresh engine for each test: a stepped runtime that rethrows callback exceptions, a fresh preference
// store in a temporary folder, a seeded generator, a fixed wall clock and default device settings.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    EngineTest();
    ~EngineTest() override;
    // Ends the runtime while the derived fixture's members still live, so destroy hooks that reach them
    // (callbacks a test handed in) find them alive.
    void TearDown() override;

    engine::Runtime& runtime() { return *engineRuntime; }
    const TempDir& temp() const { return tempDir; }

    void StepFrames(int frames, float dt = kFrame) { engineRuntime->StepFrames(frames, dt); }
    void StepSeconds(double seconds, float dt = kFrame) { engineRuntime->StepSeconds(seconds, dt); }
    void StepFrame(float dt = kFrame) { engineRuntime->Step(dt); }
    // Steps until `done` holds or `maxSeconds` of unscaled time pass; returns whether it held.
    bool StepUntil(const std::function<bool()>& done, double maxSeconds = 10.0, float dt = kFrame);

    // Starts a new launch on the same store: a new runtime, prefs reopened, assets forgotten.
    void Relaunch();

    // Registers a scene builder for this test; the name is made unique by the caller.
    static void RegisterScene(const std::string& name, std::function<void()> build);

private:
    TempDir tempDir;
    std::unique_ptr<engine::Runtime> engineRuntime;
};

}  // namespace testsupport
