/*
 * Appends records to JSON-lines files under hard conditions and reads the files back. The rule
 * under test is that each line is a complete JSON object, whether a write is cut short, an earlier
 * run left a torn end, or the file is rotated at its size limit. Every append also stamps the run
 * id and wall time. The numbered records show which lines survived and in what order.
 */
#include "engine/services/ServiceOutput.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/WallClock.h"
#include "support/ServicesTest.h"

namespace {

namespace fs = std::filesystem;

// Splits a file at newlines and sets endsWhole to whether the last line was finished. An
// unfinished tail is still returned: "a\nb" gives "a" and "b" with endsWhole false. An empty file
// gives no lines and counts as whole.
std::vector<std::string> Lines(const fs::path& file, bool& endsWhole) {
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    endsWhole = text.empty() || text.back() == '\n';
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

class ServiceOutputTest : public testsupport::ServicesTest {
protected:
    fs::path File() const { return saveDir() / "events.jsonl"; }
    // The 40 bytes of padding make a few records enough to reach the size limits used below, and n
    // identifies each one.
    static nlohmann::json Record(int n) {
        return {{"type", "event"}, {"n", n}, {"pad", std::string(40, 'x')}};
    }
};

TEST_F(ServiceOutputTest, ALineTheDiskCutsShortIsCutBackSoEveryLineStaysWhole) {
    engine::ServiceOutput::Append("events.jsonl", Record(0));
    const auto before = fs::file_size(File());
    // A child process whose file-size limit fills the disk a few lines on: each write past it is cut
    // short by the system, the way a full disk cuts it.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The default action of SIGXFSZ would kill the child at the limit; ignored, the write
        // returns an error that Append has to handle.
        signal(SIGXFSZ, SIG_IGN);
        // The limit is an absolute file size, so 300 bytes remain beyond record 0. Twenty records
        // need over 800 bytes for padding alone, so some cannot fit. It binds the child process,
        // not the parent.
        const rlimit limit{static_cast<rlim_t>(before) + 300, static_cast<rlim_t>(before) + 300};
        setrlimit(RLIMIT_FSIZE, &limit);
        for (int n = 1; n <= 20; ++n) engine::ServiceOutput::Append("events.jsonl", Record(n));
        // Leaves at once, without running the exit handlers or the rest of the test program copied
        // by fork.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The child must have ended by itself, not by a signal from the limit.
    ASSERT_TRUE(WIFEXITED(status));
    engine::ServiceOutput::Append("events.jsonl", Record(99));  // the disk has room again

    bool endsWhole = false;
    const auto lines = Lines(File(), endsWhole);
    EXPECT_TRUE(endsWhole);
    // Three are record 0, at least one from the child, and record 99. Had nothing been refused
    // there would be 1 + 20 + 1 = 22.
    ASSERT_GE(lines.size(), 3u) << "some lines fit before the disk was full";
    EXPECT_LT(lines.size(), 22u) << "the disk was full for some";
    for (const std::string& line : lines) {
        // With exceptions turned off, a parse error comes back as a discarded value, so the
        // failing line can be printed.
        const auto parsed = nlohmann::json::parse(line, nullptr, false);
        ASSERT_FALSE(parsed.is_discarded()) << "a torn line: " << line;
    }
    EXPECT_EQ(nlohmann::json::parse(lines.back())["n"], 99);
}

TEST_F(ServiceOutputTest, ATornLastLineOfAnEarlierRunIsDroppedBeforeTheNextLine) {
    fs::create_directories(saveDir());
    // Record 2 stops inside a key and has no newline; appending straight after it would spoil the
    // next record too.
    std::ofstream(File(), std::ios::binary) << R"({"n":1})"
                                            << "\n"
                                            << R"({"n":2,"pa)";
    engine::ServiceOutput::Append("events.jsonl", Record(3));
    bool endsWhole = false;
    const auto lines = Lines(File(), endsWhole);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], R"({"n":1})");
    EXPECT_EQ(nlohmann::json::parse(lines[1])["n"], 3);
}

TEST_F(ServiceOutputTest, AFileIsRotatedAtItsSizeLimitKeepingOneOlderFile) {
    services().outputFileBytes = 1000;
    // A hundred records hold over 4000 bytes of padding against a limit of 1000, so rotation
    // happens several times and each one replaces the older file.
    for (int n = 0; n < 100; ++n) engine::ServiceOutput::Append("events.jsonl", Record(n));
    ASSERT_TRUE(fs::exists(File().string() + ".1"));
    EXPECT_FALSE(fs::exists(File().string() + ".2"));
    EXPECT_LE(fs::file_size(File()), 1000u);
    EXPECT_LE(fs::file_size(File().string() + ".1"), 1000u);
    bool endsWhole = false;
    const auto older = Lines(File().string() + ".1", endsWhole);
    const auto newer = Lines(File(), endsWhole);
    ASSERT_FALSE(newer.empty());
    EXPECT_EQ(nlohmann::json::parse(newer.back())["n"], 99);
    // The last number in the older file plus one must be the first in the newer file, so no record
    // is lost at the switch.
    EXPECT_EQ(nlohmann::json::parse(older.back())["n"].get<int>() + 1, nlohmann::json::parse(newer[0])["n"])
        << "the two files hold the latest lines without a gap";
}

// Runs appended to one file are told apart by their id, and each line says when it was written.
TEST_F(ServiceOutputTest, EveryLineStartsWithTheRunAndItsWallTime) {
    services().runId = "run-1";
    // A tick is 100 ns, so 2,500,000 ticks add 0.25 s, which appears as .250 in the wall time
    // below.
    engine::WallClock::UseFixed(engine::WallClock::TicksOf(2026, 6, 15, 12, 0, 7) + 2'500'000);
    engine::ServiceOutput::Append("test.jsonl", {{"type", "a"}, {"value", 1}});
    services().runId = "run-2";
    engine::ServiceOutput::Append("test.jsonl", {{"type", "b"}});
    const auto lines = ReadLines("test.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["run"], "run-1");
    EXPECT_EQ(lines[0]["wall"], "2026-06-15T12:00:07.250Z");
    EXPECT_EQ(lines[0]["value"], 1);
    EXPECT_EQ(lines[1]["run"], "run-2");
}

}  // namespace
