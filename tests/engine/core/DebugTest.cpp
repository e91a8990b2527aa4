/*
 * Checks which log calls get through at each level, and how screen text reaches the console. The
 * level is global to the process, so the fixture saves it on construction and restores it on
 * destruction, even when a check fails.
 */
#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace {

using engine::Debug;
using engine::LogLevel;

// The level is the process's; each case puts back the one it found.
class DebugLevels : public testing::Test {
protected:
    ~DebugLevels() override { Debug::SetLevel(before); }
    LogLevel before = Debug::GetLevel();
};

TEST_F(DebugLevels, EachLevelKeepsItsLinesAndThoseAbove) {
    struct Case {
        LogLevel level;
        std::vector<std::string> kept;
    };
    const std::vector<Case> cases = {{LogLevel::Debug, {"d", "i", "w", "e"}},
                                     {LogLevel::Info, {"i", "w", "e"}},
                                     {LogLevel::Warning, {"w", "e"}},
                                     {LogLevel::Error, {"e"}},
                                     {LogLevel::None, {}}};
    for (const Case& c : cases) {
        // A new capture for each case keeps the lines of the previous level out of the comparison.
        testsupport::LogCapture log;
        Debug::SetLevel(c.level);
        Debug::Log("d");
        Debug::LogInfo("i");
        Debug::LogWarning("w");
        Debug::LogError("e");
        // The number of the level is added to the message because the cases share this one check.
        EXPECT_EQ(log.Lines(), c.kept) << static_cast<int>(c.level);
        EXPECT_EQ(Debug::IsShown(LogLevel::Debug), c.level == LogLevel::Debug);
    }
}

TEST_F(DebugLevels, ScreenTextIsAnInfoLineWithoutItsTags) {
    Debug::SetLevel(LogLevel::Info);
    testing::internal::CaptureStderr();
    Debug::LogScreenText("[Notify] <rainb>Lucky box</rainb> respawn!");
    // A Debug line lies below the Info level, so it must add nothing to the captured text.
    Debug::Log("[Ad Manager] Show full available in 3");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[info] [Notify] Lucky box respawn!\n");
}

}  // namespace
