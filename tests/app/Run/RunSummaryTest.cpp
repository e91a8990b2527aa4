/*
 * Checks the run summary in its two forms, the text block for a reader and the JSON file for
 * tools. The first two tests hand Readable a made-up summary and look at the text. The last runs
 * the real program and compares its JSON file with its "[summary]" line and the service logs in
 * the save folder. The JSON type here keeps keys in insertion order, and the expected text relies
 * on that order.
 */
#include "app/Run/RunSummary.h"

#include <fstream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/EngineTest.h"
#include "tests/app/GameRun.h"

namespace {

using json = nlohmann::ordered_json;

TEST(RunSummary, TheReadableBlockGivesTheStateALineAPartAndOnlyTheCountersThatMoved) {
    const json summary = json::parse(R"({
        "run": {"id": "r1", "seed": 7, "frames": 600, "seconds": 10.0, "game_time": 7.5, "scene": "LavaWorld",
                "exceptions": 0, "stopped_by": "frames"},
        "state": {"world": "LavaWorld", "money": "1.5K", "seated": 3,
                  "levels": {"strength": 2, "jump_world": {"jump": 1, "speed": 0}},
                  "pets": {"owned": ["cat", "owl"], "equipped": []},
                  "house": {"slots": 12, "seats": [{"worker": "a", "name": "Ann"}, {"worker": "b", "name": "Bo"}]},
                  "trail": [{"x": 1}, {"x": 2}]},
        "counters": {"picked": 3, "deaths": 0, "walked": 12.5, "revives": 0}
    })");
    // Labels fill ten columns. Counters at zero (deaths, revives) are dropped, but a zero inside
    // the state stays, as in "speed 0". A list of strings is joined and an empty one reads "none";
    // objects with a name are listed by it, and objects without one are just counted, so the two
    // trail points give "2".
    EXPECT_EQ(app::RunSummary::Readable(summary),
              "Run over after 10.0 s and 600 frames (frames), seed 7, id r1\n"
              "state     world LavaWorld, money 1.5K, seated 3\n"
              "levels    strength 2, jump_world (jump 1, speed 0)\n"
              "pets      owned cat, owl, equipped none\n"
              "house     slots 12, seats Ann, Bo\n"
              "trail     2\n"
              "this run  picked 3, walked 12.5\n");
}

TEST(RunSummary, ALongParagraphWrapsUnderItself) {
    json counters = json::object();
    // Values start at 1 because a zero counter would be left out. The thirty entries come to about
    // 430 characters, and with ten columns of a 101-character line taken by the label, they need
    // at least five lines.
    for (int i = 0; i < 30; ++i) counters["counter_" + std::to_string(i)] = i + 1;
    const json summary = {{"run",
                           {{"id", "r"},
                            {"seed", 1},
                            {"frames", 1},
                            {"seconds", 1.0},
                            {"exceptions", 0},
                            {"stopped_by", "frames"}}},
                          {"state", json::object()},
                          {"counters", counters}};
    std::istringstream lines(app::RunSummary::Readable(summary));
    std::string line;
    int paragraph = 0;
    while (std::getline(lines, line)) {
        EXPECT_LE(line.size(), 101u) << line;
        // Counting starts at the "this run" label, and from there on lines indented by ten spaces
        // count as its continuation. Indented lines of an earlier paragraph are not counted.
        if (line.rfind("this run", 0) == 0 || (paragraph > 0 && line.rfind("          ", 0) == 0))
            ++paragraph;
    }
    EXPECT_GT(paragraph, 3);
}

// What a person would check at the end, and each key of the summary line, in the file; the services'
// lines carry the run's id, so runs appended to one file can be told apart.
TEST(RunSummary, TheProgramWritesTheStateAndTheCountersApartAndNamesTheRunOnEveryOutputLine) {
    testsupport::TempDir temp;
    const auto file = temp / "summary.json";
    const auto dir = temp / "save";
    // 1200 frames of 1/60 s make about 20 s of game time, enough for the autoplay to walk and for
    // the services to log something.
    const gamerun::Result run =
        gamerun::Run("--frames 1200 --fixed-dt 0.0166667 --seed 5 --autoplay --save-dir " + dir.string() +
                     " --summary-json " + file.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(file);
    const json summary = json::parse(in);
    const json& r = summary.at("run");
    EXPECT_EQ(r.at("seed"), 5);
    EXPECT_EQ(r.at("frames"), 1200);
    EXPECT_EQ(r.at("stopped_by"), "frames");
    EXPECT_EQ(r.at("exceptions"), 0);
    const json& state = summary.at("state");
    EXPECT_TRUE(state.at("money").is_string()) << "the game's short form, 1.5K";
    EXPECT_TRUE(state.at("seated").is_number_integer());
    for (const char* level : {"strength", "speed"})
        EXPECT_TRUE(state.at("levels").at(level).is_number_integer());
    EXPECT_TRUE(state.at("levels").at("jump_world").at("jump").is_number_integer());
    EXPECT_TRUE(state.at("levels").at("roller_world").at("speed").is_number_integer());
    EXPECT_TRUE(state.at("owned").at("rebirths").is_number_integer());
    EXPECT_TRUE(state.at("owned").at("pets").is_array());
    EXPECT_EQ(state.at("owned").at("skins").size(), 1u) << "the first skin is owned from the start";
    EXPECT_TRUE(state.at("equipped").at("pets").is_array());
    // One skin is owned at this point, so the equipped one has to be that one.
    EXPECT_EQ(state.at("equipped").at("skin"), state.at("owned").at("skins").at(0));
    EXPECT_EQ(state.at("house").at("slots"), 12);
    // The count and the list of seats are separate values in the file and must agree.
    EXPECT_EQ(state.at("house").at("seats").size(), state.at("seated").get<size_t>());
    for (const auto& seat : state.at("house").at("seats")) {
        for (const char* key : {"slot", "worker", "name", "rarity", "level", "pile"})
            EXPECT_TRUE(seat.contains(key)) << key;
    }
    const json& counters = summary.at("counters");
    EXPECT_GT(counters.at("walked").get<double>(), 0.0);
    // Every key of the line is in the file, once, on the side the README gives it.
    std::istringstream words(gamerun::LineOf(run.output, "[summary]"));
    std::string word;
    // These words of the line describe the run itself, so they are looked for in neither the state
    // nor the counters.
    const std::set<std::string> run_keys = {"scene", "frame", "time", "unscaled", "objects", "exceptions"};
    while (words >> word) {
        // "seated=3" gives the key "seated"; words without an equals sign, such as the tag itself,
        // are passed over.
        const auto eq = word.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = word.substr(0, eq);
        if (run_keys.count(key)) continue;
        // Two booleans that differ mean exactly one side has the key; a key on both sides or on
        // neither fails.
        EXPECT_NE(state.contains(key), counters.contains(key)) << key;
    }

    const std::string id = r.at("id");
    EXPECT_FALSE(id.empty());
    // Counted over both logs. A log that can't be opened reads as empty, so without the check at
    // the end the loop could pass having compared nothing.
    int lines = 0;
    for (const char* output : {"events.jsonl", "ads.jsonl"}) {
        std::ifstream jsonl(dir / output);
        for (std::string line; std::getline(jsonl, line); ++lines) {
            const json entry = json::parse(line);
            EXPECT_EQ(entry.at("run"), id) << line;
            EXPECT_EQ(entry.at("wall").get<std::string>().size(), 24u) << line;  // 2026-06-15T12:00:00.000Z
        }
    }
    EXPECT_GT(lines, 0);
}

}  // namespace
