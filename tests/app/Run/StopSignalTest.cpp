/*
 * Interrupts a running game with each signal in the list and checks what it leaves behind: exit
 * code, summary line, summary file and save store. The files are opened after the game has ended,
 * when nothing writes to them.
 */
#include <csignal>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/prefs/PlayerPrefs.h"
#include "support/EngineTest.h"
#include "tests/app/GameRun.h"

namespace {

// The exit code is 128 plus the signal's number: SIGINT is 2, giving 130, and SIGTERM is 15,
// giving 143. The name is expected in the summary file and also names the test.
struct SignalCase {
    int signal;
    int exitCode;
    const char* name;
};
class StopSignals : public testing::TestWithParam<SignalCase> {};

// Stopped mid-play, the run ends its frame, prints and writes its summary, keeps its save and leaves with
// the shell's code for the signal.
TEST_P(StopSignals, EndsTheRunWithItsSummaryAndSaveAndTheShellsExitCode) {
    const SignalCase& c = GetParam();
    testsupport::TempDir temp;
    const auto dir = temp / "save";
    const auto summary = temp / "summary.json";
    gamerun::Child game({"--seconds", "300", "--fixed-dt", "0.0166667", "--seed", "1", "--save-dir",
                         dir.string(), "--summary-json", summary.string()});
    // A progress line shows that play is under way, so the signal doesn't land during startup.
    ASSERT_NE(game.WaitFor("[progress]"), "") << game.Output();
    game.Signal(c.signal);
    EXPECT_EQ(game.Wait(), c.exitCode) << game.Output();
    EXPECT_NE(gamerun::LineOf(game.Output(), "[summary]"), "") << game.Output();
    std::ifstream in(summary);
    // With exceptions off, a broken file gives a discarded value, which the next check reports.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(json.is_object()) << "the summary file is whole";
    EXPECT_EQ(json["run"]["stopped_by"], c.name);
    engine::PlayerPrefs::Open(dir / "prefs.db");
    EXPECT_GT(engine::PlayerPrefs::GetFloat("play_time", 0.f), 0.f) << "the play time was saved";
    engine::PlayerPrefs::Close();
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignals,
                         testing::Values(SignalCase{SIGINT, 130, "SIGINT"},
                                         SignalCase{SIGTERM, 143, "SIGTERM"}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
