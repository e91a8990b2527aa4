// The game launched on stores whose saved values are replaced by hostile ones of every type: numbers at
// and beyond their ends, NaN, amounts and date records that parse but mean nothing, texts where numbers
// belong. Each launch must boot, set up its world and play on without an exception, and end in time.
#include <sys/wait.h>

#include <array>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

// An exitCode of -1 means the program gave no exit status of its own, either because the pipe did
// not open or because the command did not exit normally. A test that expects 0 fails on both.
struct RunResult {
    int exitCode = -1;
    std::string output;
};

// A stuck first frame must fail the test, not hang it.
RunResult RunGame(const std::string& arguments) {
    // A launch still running after 300 seconds is ended by timeout, which then exits nonzero, so a
    // hang reaches the test as a bad exit code. Standard error is folded into the pipe because the
    // test searches one text for both the summary and the exceptions.
    const std::string command = "timeout 300 " + std::string(GAME_PROGRAM) + " " + arguments + " 2>&1";
    RunResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    // The pipe is read to its end before pclose, as a child with more to say than the pipe holds
    // would otherwise wait for a reader. Appending by length keeps zero bytes in the output.
    while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        result.output.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string Summary(const std::string& output) {
    // Without a newline after the mark, find gives npos and substr cuts the huge length to what is
    // left, so an unfinished last line is still returned. Output without the mark gives an empty
    // text, which fails the frame check.
    const auto at = output.find("[summary]");
    return at == std::string::npos ? std::string() : output.substr(at, output.find('\n', at) - at);
}

// Reads the store with SQLite directly and read-only, so listing the keys changes nothing in it. A
// store that does not open gives an empty set.
std::set<std::string> StoredKeys(const fs::path& store) {
    std::set<std::string> keys;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT key FROM prefs", -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW)
            keys.insert(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        // The statement has to be finalized before the close, which refuses a connection with
        // statements left. The close stands outside the branch because a failed open can hand back
        // a handle too.
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return keys;
}

// Every "ID" of the data files under a folder of the shipped content.
std::vector<std::string> IdsUnder(const std::string& folder) {
    std::vector<std::string> ids;
    // The files are searched as text, not parsed: the group takes what stands between the quotes
    // after "ID", at any depth of the JSON, and an empty ID does not match.
    const std::regex id(R"rx("ID"\s*:\s*"([^"]+)")rx");
    // A folder that does not exist makes the iterator throw, so a moved data folder fails the test
    // instead of quietly yielding no IDs.
    for (const auto& entry : fs::recursive_directory_iterator(engine::Resources::Root() / folder)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator it(text.begin(), text.end(), id), end; it != end; ++it)
            ids.push_back((*it)[1]);
    }
    return ids;
}

// The keys the game reads, by the prefixes of its saved values and the IDs of its data.
std::set<std::string> ReadKeys() {
    // Keys are matched by their exact text, odd spellings included. A name tidied here would only
    // write a value under another key.
    std::set<std::string> keys = {"speed_values",
                                  "jump_values",
                                  "speed_values_wq",
                                  "jump_values_wq",
                                  "jump_boost",
                                  "win_count",
                                  "saved_count",
                                  "unlock_watch_count",
                                  "steal_count",
                                  "fov_seting",
                                  "sensitive_seting",
                                  "play_time",
                                  "selected_world_id",
                                  "event_index",
                                  "forest_is_day_time",
                                  "forest_day_count",
                                  "forest_cycle_time",
                                  "open_get_money_count",
                                  "rate_count",
                                  "day_login",
                                  "session_count",
                                  "session_in_day",
                                  "last_time_login",
                                  "can_vibrate",
                                  "Settings",
                                  "complete_steal_tutorial",
                                  "complete_jump_tutorial"};
    for (const auto& world : IdsUnder("Datas/Worlds")) {
        for (const char* prefix : {"money_", "money_earned_", "workld_unlocked_"})
            keys.insert(prefix + world);
        // Slots run from 0 to 11, so a world adds 60 slot keys to its three own ones, such as
        // "slot_worker_id_lava_slot_3" for the world "lava".
        for (int slot = 0; slot < 12; ++slot) {
            for (const char* prefix : {"slot_worker_id_", "slot_worker_money_", "slot_locked_",
                                       "enter_slot_time_", "slot_level_"}) {
                keys.insert(prefix + world + "_slot_" + std::to_string(slot));
            }
        }
    }
    for (const auto& id : IdsUnder("Datas/Strength")) {
        keys.insert("strength_level_" + id);
        // This prefix has no underscore before the ID, unlike the level key above it.
        keys.insert("strength_exp" + id);
    }
    for (const auto& id : IdsUnder("Datas/Stats")) keys.insert("stats_level_" + id);
    for (const auto& id : IdsUnder("Datas/Boosters")) keys.insert("booster_quantity_" + id);
    for (const auto& id : IdsUnder("Datas/Workers")) keys.insert("worker_own_count_" + id);
    return keys;
}

using Hostile = std::function<void(const std::string& key)>;

// Each entry is a function that writes one fixed value with one fixed type to whatever key it is
// given. That is how a key meant for a number comes to hold a text, and the other way round.
std::vector<Hostile> HostileValues() {
    std::vector<Hostile> values;
    for (int v : {INT_MIN, INT_MIN + 1, -1, -1000000, 999999999, 1000001, INT_MAX - 1, INT_MAX})
        values.push_back([v](const std::string& key) { PlayerPrefs::SetInt(key, v); });
    for (float v : {std::nanf(""), INFINITY, -INFINITY, -FLT_MAX, FLT_MAX, -1.f, 1e-45f})
        values.push_back([v](const std::string& key) { PlayerPrefs::SetFloat(key, v); });
    // The lambda captures a copy of the text, since the list it is read from is gone once the loop
    // ends.
    for (const std::string& v :
         {std::string(), std::string("nan|0"), std::string("1e308|2147483647"), std::string("-5|0"),
          std::string("1|-2147483648"), std::string("999|2147483647"), std::string("{\"value\":-1}"),
          std::string("{\"value\":9223372036854775807}"), std::string(100, '['), std::string("#GGGGGG"),
          std::string("lava"), std::string("\xff\xfe\x80 not text"), std::string(65536, '9')})
        values.push_back([v](const std::string& key) { PlayerPrefs::SetString(key, v); });
    return values;
}

// The parameter is the seed for choosing which value goes to which key.
class SavedValuesFuzz : public testing::TestWithParam<unsigned> {};

TEST_P(SavedValuesFuzz, ALaunchOnHostileSavedValuesPlaysOnWithoutAnException) {
    testsupport::TempDir dir;
    // 600 frames of 0.0166667 seconds come to about ten seconds of game time. Both launches use
    // the same options, so only the saved values differ between them.
    const std::string run = "--frames 600 --fixed-dt 0.0166667 --seed 1 --autoplay --save-dir ";
    // A store as a first launch leaves it, so the keys of the remote values it caches are there too.
    const RunResult first = RunGame(run + (dir / "save").string());
    // The untouched launch has to succeed first, or a failure below could not be put down to the
    // hostile values.
    ASSERT_EQ(first.exitCode, 0) << first.output.substr(0, 2000);
    std::set<std::string> keys = StoredKeys(dir / "save" / "prefs.db");
    keys.merge(ReadKeys());

    // The keys come from a sorted set and the draws are plain remainders of the generator, so a
    // seed that fails repeats the same choices as long as the keys and lists stay the same.
    std::mt19937 random(GetParam());
    const std::vector<Hostile> values = HostileValues();
    PlayerPrefs::Open(dir / "save" / "prefs.db");
    // Half the slots name a real worker, so a damaged level or pile beside it is read.
    const std::vector<std::string> workers = IdsUnder("Datas/Workers/Lava");
    for (const std::string& key : keys) {
        // The second draw is made only for worker keys. Half of them get a real worker and the
        // rest fall through to the draws below, so an eighth stay as they were and three eighths
        // turn hostile.
        if (key.starts_with("slot_worker_id_") && random() % 2 == 0) {
            PlayerPrefs::SetString(key, workers[random() % workers.size()]);
            continue;
        }
        if (random() % 4 == 0) continue;  // some values stay sound, so the game plays on past them
        values[random() % values.size()](key);
    }
    // The second launch is another process on the same store, so this one lets go of it first.
    PlayerPrefs::Close();

    const RunResult hostile = RunGame(run + (dir / "save").string());
    const std::string summary = Summary(hostile.output);
    // Shows the last 4000 characters, where a crash would leave its trace. The size is compared
    // first because subtracting from a shorter output would wrap around.
    EXPECT_EQ(hostile.exitCode, 0) << hostile.output.substr(
        hostile.output.size() > 4000 ? hostile.output.size() - 4000 : 0);
    // The space after the number keeps a longer one, such as 6000, from matching. A run that
    // stopped early fails here even if it exited with 0.
    EXPECT_NE(summary.find("frame=600 "), std::string::npos) << summary;
    EXPECT_NE(summary.find("exceptions=0"), std::string::npos) << summary;
    const auto exception = hostile.output.find("Exception in");
    EXPECT_EQ(exception, std::string::npos)
        << hostile.output.substr(exception == std::string::npos ? 0 : exception, 600);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SavedValuesFuzz, testing::Values(1u, 2u, 3u, 4u));

}  // namespace
