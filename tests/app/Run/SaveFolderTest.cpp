/*
 * Checks that a save folder has one holder at a time, first with two SaveFolder objects in this
 * process and then with two running games. The object takes the folder when built and gives it up
 * when destroyed, so the scopes in these tests decide who holds it.
 */
#include "app/Run/SaveFolder.h"

#include <chrono>
#include <fstream>

#include <gtest/gtest.h>

#include "support/EngineTest.h"
#include "tests/app/GameRun.h"

namespace {

using app::SaveFolder;
using app::SaveFolderError;

// Tries to take the folder and returns the refusal's message, or "" on success. The object dies at
// the end of the try block, so a successful attempt doesn't keep the folder held.
std::string ErrorOf(const std::filesystem::path& dir) {
    try {
        SaveFolder folder(dir);
    } catch (const SaveFolderError& e) {
        return e.what();
    }
    return {};
}

TEST(SaveFolder, IsHeldByOneRunAtATimeAndFreedWithIt) {
    testsupport::TempDir temp;
    const auto dir = temp / "save";
    {
        SaveFolder first(dir);
        EXPECT_TRUE(std::filesystem::exists(dir / SaveFolder::kLockFile));
        const std::string error = ErrorOf(dir);
        // Both holders live in this process, so the process named in the message is the test's
        // own.
        EXPECT_NE(
            error.find("is in use by another run of the game (process " + std::to_string(::getpid()) + ")"),
            std::string::npos)
            << error;
        EXPECT_NE(error.find(dir.string()), std::string::npos) << error;
    }
    EXPECT_EQ(ErrorOf(dir), "") << "free again once the first is gone";
}

TEST(SaveFolder, RefusesWhatCannotHoldASave) {
    testsupport::TempDir temp;
    std::ofstream(temp / "plain-file") << "x";
    // Two ways to fail: the path itself is a plain file, or its parent is.
    for (const auto& dir : {temp / "plain-file", temp / "plain-file" / "save"}) {
        const std::string error = ErrorOf(dir);
        EXPECT_EQ(error.rfind("save folder '" + dir.string() + "' can't be created: ", 0), 0u) << error;
    }
}

// A second program on the folder stops at once, before it touches the save, and the first plays on.
TEST(SaveFolder, ASecondGameOnTheSameFolderStopsAtOnceWithAClearMessage) {
    testsupport::TempDir temp;
    const std::string dir = (temp / "save").string();
    gamerun::Child first({"--seconds", "120", "--save-dir", dir});
    // Waiting for the first game's start line settles which of the two came first.
    ASSERT_NE(first.WaitFor("[start]"), "") << first.Output();
    const auto started = std::chrono::steady_clock::now();
    const gamerun::Result second = gamerun::Run("--seconds 120 --save-dir " + dir);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(
        second.output.find("game: save folder '" + dir + "' is in use by another run of the game (process "),
        std::string::npos)
        << second.output;
    EXPECT_EQ(second.output.find("[start]"), std::string::npos) << "nothing of the second run began";
    first.Signal(SIGTERM);
    // 128 + 15, the shell's code for SIGTERM.
    EXPECT_EQ(first.Wait(), 143);
}

}  // namespace
