/*
 * Starts the built game through a shell on a virtual X display and judges it by exit code, output
 * and the files it leaves. The suite shares one display, while a test's save and screenshot go to
 * its own temp folder. RunGame reads the game's output until it ends, so anything done to the
 * window meanwhile has to come from a second thread. The last test builds its command itself,
 * because it needs the display variables empty.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <sys/wait.h>

#include "engine/render/PngFile.h"
#include "support/EngineTest.h"
#include "support/XvfbDisplay.h"

namespace {

struct GameRun {
    int exitCode = -1;
    std::string output;
};

// The built `game` on the display, with `whileRunning` called on a thread of its own once it started.
GameRun RunGame(const testsupport::XvfbDisplay& screen, const std::string& arguments,
                const std::function<void()>& whileRunning = {}) {
    const std::string command =
        "DISPLAY=" + screen.display() + " " + std::string(GAME_PROGRAM) + " " + arguments + " 2>&1";
    GameRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    // The exit code stays -1 here, a value no real exit status (0 to 255) can equal.
    if (!pipe) return run;
    std::thread actor;
    // Started after the null check, so the early return has no running thread to leave behind.
    if (whileRunning) actor = std::thread(whileRunning);
    std::array<char, 4096> buffer{};
    while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    // The callback may hold references to the caller's locals, so it must have finished before
    // this returns; destroying a thread still joinable would end the test program.
    if (actor.joinable()) actor.join();
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class GameWindowProgram : public testing::Test {
public:
    static void SetUpTestSuite() { screen = std::make_unique<testsupport::XvfbDisplay>(); }
    static void TearDownTestSuite() { screen.reset(); }

protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no game is started without a
    // display.
    void SetUp() override { ASSERT_TRUE(screen->running()) << "Xvfb does not start"; }
    static std::unique_ptr<testsupport::XvfbDisplay> screen;
    testsupport::TempDir temp;
};

std::unique_ptr<testsupport::XvfbDisplay> GameWindowProgram::screen;

TEST_F(GameWindowProgram, AutoplayPlaysInTheWindowAndThePictureIsTheWindows) {
    const auto picture = temp / "shot.png";
    const GameRun run = RunGame(*screen, "--window --autoplay --seconds 12 --seed 1 --save-dir " +
                                             (temp / "save").string() + " --screenshot " + picture.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("[summary]"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("loaded=LavaWorld"), std::string::npos) << "the autoplay reached the world\n"
                                                                      << run.output;
    const engine::PngFile::Image image = engine::PngFile::Read(picture);
    EXPECT_EQ(image.width, 1080);
    EXPECT_EQ(image.height, 1920);
}

TEST_F(GameWindowProgram, ClosingTheWindowEndsTheRunWithTheSummaryAndKeepsTheSave) {
    const auto save = temp / "save";
    // No --seconds or --frames is given: closing the window is what should end the run. The
    // callback tries up to 600 times with 50 ms between, about 30 s of waiting, since the window
    // appears some time after the launch.
    const GameRun run = RunGame(*screen, "--window --seed 1 --save-dir " + save.string(), [&] {
        // The close button, as soon as the game shows its window.
        for (int i = 0; i < 600 && !screen->CloseWindow("Worker Field"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    });
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("[summary]"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(save / "prefs.db"));
}

TEST_F(GameWindowProgram, WithoutADisplayAWindowIsRefusedClearly) {
    // Both variables are emptied so that a desktop session around the test can't lend the game a
    // window.
    const std::string command = "DISPLAY= WAYLAND_DISPLAY= " + std::string(GAME_PROGRAM) +
                                " --window --frames 5 --save-dir " + (temp / "save").string() + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    std::array<char, 4096> buffer{};
    while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    EXPECT_NE(WEXITSTATUS(status), 0);
    EXPECT_NE(output.find("game: no window"), std::string::npos) << output;
}

}  // namespace
