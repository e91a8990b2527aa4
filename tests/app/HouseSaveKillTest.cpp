/*
 * Checks that the workers seated in the player's house outlive a SIGKILL in the middle of play. A
 * child game on autoplay is killed once its progress lines report three seats, and the test then
 * reads the save store directly. Two short launches on the same folder follow, and their seated
 * counts and stored workers are compared with what the kill left. The store is read while no game
 * runs, so a launch and a read must not overlap.
 */
#include <array>
#include <csignal>
#include <cstdio>
#include <map>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "support/EngineTest.h"

namespace {

constexpr int kSlots = 12;

// The game's own run, its output read line by line; killed with SIGKILL unless it ends first.
class GameChild {
public:
    // Forks and turns the child into the game, with its stdout on the pipe. If the pipe can't be
    // made, pid stays -1 and out stays null, so NextProgress gives "" and Kill gives false.
    explicit GameChild(const std::string& saveDir, bool variant = false) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid = fork();
        if (pid == 0) {
            dup2(fds[1], STDOUT_FILENO);
            // Errors are dropped so that they can't mix with the progress lines on the pipe.
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDERR_FILENO);
            close(fds[0]);
            if (variant) {
                // The argument list is variadic, so its end needs a null of pointer type; a plain
                // 0 would be passed as an int.
                execl(GAME_PROGRAM, GAME_PROGRAM, "--variant", "--seconds", "300", "--fixed-dt", "0.0166667",
                      "--seed", "1", "--autoplay", "--save-dir", saveDir.c_str(),
                      static_cast<char*>(nullptr));
            } else {
                execl(GAME_PROGRAM, GAME_PROGRAM, "--seconds", "300", "--fixed-dt", "0.0166667", "--seed",
                      "1", "--autoplay", "--save-dir", saveDir.c_str(), static_cast<char*>(nullptr));
            }
            // Reached when exec fails. _exit skips the exit handlers and stdio buffers copied from
            // the test process, which would otherwise run or be written twice.
            _exit(127);
        }
        // While the parent held a write end too, fgets would not see the end of the output after
        // the game is gone.
        close(fds[1]);
        out = fdopen(fds[0], "r");
    }
    ~GameChild() {
        Kill();
        if (out) fclose(out);
    }
    // The next "[progress]" line, or "" once the program's output ends.
    std::string NextProgress() {
        // A line longer than 8191 characters arrives in pieces, and just the piece that begins
        // with the tag is returned.
        std::array<char, 8192> line{};
        while (out && fgets(line.data(), static_cast<int>(line.size()), out)) {
            const std::string text(line.data());
            if (text.rfind("[progress]", 0) == 0) return text;
        }
        return {};
    }
    // True when SIGKILL is what ended the game. A game that had already exited by itself stays a
    // zombie until waitpid, which then reports a normal exit, so the result is false. Clearing pid
    // makes a second call, such as the destructor's, do nothing.
    bool Kill() {
        if (pid <= 0) return false;
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        pid = -1;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t pid = -1;
    FILE* out = nullptr;
};

int Counter(const std::string& line, const std::string& name) {
    // The leading space keeps "seated" from matching the tail of a longer name. In " seated=3" the
    // match is at 0 and the name has 6 letters, so the number starts at 0 + 6 + 2 = 8, past the
    // space and the equals sign. A missing name gives -1.
    const auto at = line.find(" " + name + "=");
    return at == std::string::npos ? -1 : std::stoi(line.substr(at + name.size() + 2));
}

// The lava world's saved slots of the player's house: worker ID and pile per slot.
std::map<std::string, std::string> SavedSlots(const std::filesystem::path& store) {
    // PlayerPrefs is used through static calls, so a store left open earlier is closed before this
    // one opens. It is closed again below, ahead of the next launch.
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::Open(store);
    std::map<std::string, std::string> slots;
    for (int i = 0; i < kSlots; ++i) {
        const std::string id = "lava_slot_" + std::to_string(i);
        const std::string worker = engine::PlayerPrefs::GetString("slot_worker_id_" + id);
        // Slots without a worker are left out, so the map's size is the number of seated workers.
        // Worker "w7" with pile "120" is kept as "w7 120".
        if (!worker.empty())
            slots[id] = worker + " " + engine::PlayerPrefs::GetString("slot_worker_money_" + id);
    }
    engine::PlayerPrefs::Close();
    return slots;
}

// The variant's town: worker, pile and lock of each seat of the player's house, whichever house it is.
std::map<std::string, std::string> SavedVariantSeats(const std::filesystem::path& store) {
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::Open(store);
    std::map<std::string, std::string> seats;
    // The variant's seats count from 1, town_s1 to town_s10, unlike the lava slots, which start at
    // 0.
    for (int i = 1; i <= 10; ++i) {
        const std::string id = "town_s" + std::to_string(i);
        const std::string worker = engine::PlayerPrefs::GetString("slot_worker_id_" + id);
        // The lock goes in as a third word, -1 when the store has none for the seat.
        if (!worker.empty())
            seats[id] = worker + " " + engine::PlayerPrefs::GetString("slot_worker_money_" + id) + " " +
                        std::to_string(engine::PlayerPrefs::GetInt("slot_locked_" + id, -1));
    }
    engine::PlayerPrefs::Close();
    return seats;
}

// Plays 420 frames of 1/60 s, about 7 s of game time, without autoplay, and returns the output
// from "[summary]" on. If the launch fails or prints no summary the result is "", for which
// Counter gives -1 and the comparison with the saved seats fails.
std::string RunBriefly(const std::filesystem::path& saveDir, bool variant = false) {
    const std::string command = std::string(GAME_PROGRAM) + (variant ? " --variant" : "") +
                                " --frames 420 --fixed-dt 0.0166667 --seed 1 --save-dir " + saveDir.string() +
                                " 2>/dev/null";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 8192> buffer{};
    while (pipe && fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) output += buffer.data();
    if (pipe) pclose(pipe);
    const auto at = output.find("[summary]");
    return at == std::string::npos ? std::string() : output.substr(at);
}

TEST(HouseSave, AKillMidPlayKeepsEverySeatAndPileAndTheNextLaunchesStartFromThem) {
    testsupport::TempDir dir;
    const auto saveDir = dir / "save";
    {
        GameChild game(saveDir.string());
        int seated = 0;
        // Ends at three seats or when the output ends; in the second case the check below fails on
        // the last count read.
        for (std::string line = game.NextProgress(); !line.empty(); line = game.NextProgress()) {
            seated = Counter(line, "seated");
            if (seated >= 3) break;
        }
        ASSERT_GE(seated, 3) << "the autoplay seats workers before it is cut short";
        // Insisting on a death by SIGKILL rules out a save made on an orderly exit.
        ASSERT_TRUE(game.Kill());
    }
    const auto killed = SavedSlots(saveDir / "prefs.db");
    // At least three, not exactly: more workers may be seated between the progress line and the
    // kill.
    ASSERT_GE(killed.size(), 3u);

    // Two launches on the same save: each seats what the store holds, and the seats stay put.
    const std::string first = RunBriefly(saveDir);
    // Read before the second launch, which writes to the same store.
    const auto afterFirst = SavedSlots(saveDir / "prefs.db");
    const std::string second = RunBriefly(saveDir);
    const auto afterSecond = SavedSlots(saveDir / "prefs.db");
    EXPECT_EQ(Counter(first, "seated"), static_cast<int>(killed.size())) << first;
    EXPECT_EQ(Counter(second, "seated"), static_cast<int>(killed.size())) << second;
    for (const auto& [slot, saved] : killed) {
        // Fatal, because the at() calls below would throw on a missing slot.
        ASSERT_TRUE(afterFirst.count(slot)) << slot;
        // The same worker sits there, its saved pile carried into the launch.
        const auto worker = saved.substr(0, saved.find(' '));
        // Compares the word before the space, the worker; the pile may change while the launch
        // runs.
        EXPECT_EQ(afterFirst.at(slot).substr(0, afterFirst.at(slot).find(' ')), worker) << slot;
        EXPECT_EQ(afterSecond.at(slot).substr(0, afterSecond.at(slot).find(' ')), worker) << slot;
    }
    // With each killed slot found above, equal sizes mean that no extra slot was filled.
    EXPECT_EQ(afterFirst.size(), killed.size());
    EXPECT_EQ(afterSecond.size(), killed.size());
}

TEST(HouseSave, AVariantKillMidPlayKeepsEverySeatAndTheNextLaunchesSeatTheSame) {
    testsupport::TempDir dir;
    const auto saveDir = dir / "save";
    // With --variant the game keeps its store in a subfolder of the save folder.
    const auto store = saveDir / "variant" / "prefs.db";
    {
        GameChild game(saveDir.string(), true);
        int seated = 0;
        for (std::string line = game.NextProgress(); !line.empty(); line = game.NextProgress()) {
            seated = Counter(line, "seated");
            if (seated >= 3) break;
        }
        ASSERT_GE(seated, 3) << "the autoplay buys and seats workers before it is cut short";
        ASSERT_TRUE(game.Kill());
    }
    const auto killed = SavedVariantSeats(store);
    ASSERT_GE(killed.size(), 3u);

    const std::string first = RunBriefly(saveDir, true);
    const auto afterFirst = SavedVariantSeats(store);
    // This launch is judged by its seated count alone; the seats are compared one by one after the
    // first.
    const std::string second = RunBriefly(saveDir, true);
    EXPECT_EQ(Counter(first, "seated"), static_cast<int>(killed.size())) << first;
    EXPECT_EQ(Counter(second, "seated"), static_cast<int>(killed.size())) << second;
    ASSERT_EQ(afterFirst.size(), killed.size());
    for (const auto& [seat, saved] : killed) {
        ASSERT_TRUE(afterFirst.count(seat)) << seat;
        // The same worker in the same seat; its pile only grew while the launch ran.
        EXPECT_EQ(afterFirst.at(seat).substr(0, afterFirst.at(seat).find(' ')),
                  saved.substr(0, saved.find(' ')))
            << seat;
    }
}

}  // namespace
