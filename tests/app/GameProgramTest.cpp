/*
 * Tests the game's command line at two levels. The option tests call the parser in this process
 * and look at its exit code, its messages and the values it fills in. The program tests run the
 * whole game with a string of arguments and judge it by its exit code and its output, above all
 * the summary line, whose key=value fields say where the run ended. Runs that must match use a
 * fixed frame time and a fixed seed. Save folders are temporary, and whether two runs share one
 * decides if the second starts fresh or from the first one's save.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameOptions.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/EngineTest.h"
#include "tests/app/GameRun.h"

namespace {

using gamerun::Result;

// The arguments travel as one string, so an empty value has to be written as '' in it. The
// result's output holds the log lines as well as the summary.
Result RunGame(const std::string& arguments) { return gamerun::Run(arguments); }
std::string SummaryLine(const std::string& output) { return gamerun::LineOf(output, "[summary]"); }

struct OptionCase {
    std::vector<std::string> args;
    bool accepted;
    std::string mentions = {};  // what the message of a refused one must say
    // The quotes make an empty argument visible in a test's printed name, as ''.
    friend void PrintTo(const OptionCase& c, std::ostream* os) {
        for (const auto& a : c.args) *os << "'" << a << "' ";
    }
};

// These cases stay inside the test process, which keeps a long table of them quick: no game is
// started.
class GameOptionsParse : public testing::TestWithParam<OptionCase> {};

TEST_P(GameOptionsParse, AcceptsGoodAndRefusesBadOptions) {
    std::vector<std::string> words = {"game"};
    words.insert(words.end(), GetParam().args.begin(), GetParam().args.end());
    // The pointers lead into the strings of words, so words must not grow or change once this is
    // filled. The first entry stands for the program's name, as in a real argv.
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    app::GameOptions options;
    // Both streams are captured so that usage texts don't clutter the test's own output. The text
    // from stdout is dropped below, but it must be fetched all the same, as that is what ends the
    // capture.
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    const auto exitCode = app::ParseOptions(static_cast<int>(argv.size()), argv.data(), options);
    testing::internal::GetCapturedStdout();
    const std::string errors = testing::internal::GetCapturedStderr();
    if (GetParam().accepted) {
        // No value means the game may go on and run. A value is the code to exit with.
        EXPECT_FALSE(exitCode.has_value()) << errors;
    } else {
        ASSERT_TRUE(exitCode.has_value());
        // Zero would mean a run that ended well, as --help does, so a refusal needs another code.
        EXPECT_NE(*exitCode, 0);
        // A case that names no text has an empty one, which is found at position 0 of any message,
        // so such a case checks the exit code alone.
        EXPECT_NE(errors.find(GetParam().mentions), std::string::npos) << errors;
    }
}

// The limits are tested from both sides: a frame time of 0.3333 passes while 1 is too long, and a
// seed of 4294967295 passes while 4294967296 is one too many. A number too large for a double,
// such as 1e400, gets the same message as inf. World names are taken in any case, so jump stands
// for Jump, but log levels are not, so Info is refused. Some options are refused for their
// company: --autoplay-world needs --autoplay and doesn't go with --variant, and --screenshot needs
// an end to the run or a window.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameOptionsParse,
    testing::Values(
        OptionCase{{"--frames", "600", "--fixed-dt", "0.0166667", "--seed", "1"}, true},
        OptionCase{{"--seconds", "2.5", "--dev", "--save-dir", "/tmp/x"}, true},
        OptionCase{{"--autoplay", "--seconds", "40"}, true}, OptionCase{{"--frames", "0"}, false},
        OptionCase{{"--frames", "ten"}, false}, OptionCase{{"--seconds", "-1"}, false},
        OptionCase{{"--fixed-dt", "0"}, false}, OptionCase{{"--fixed-dt", "5"}, false},
        OptionCase{{"--seed", "-4"}, false}, OptionCase{{"--settings", "/no/such/file.json"}, false},
        OptionCase{{"--input", "/no/such/script.txt"}, false}, OptionCase{{"--bogus"}, false},
        OptionCase{{"--fixed-dt", "0.3333"}, true},
        OptionCase{{"--frames", "10", "--screenshot", "shot.png"}, true},
        OptionCase{{"--window", "--screenshot", "shot.png"}, true},
        OptionCase{{"--screenshot", "shot.png"}, false, "--screenshot needs --seconds or --frames"},
        OptionCase{{"--frames", "10", "--screenshot", "/no/such/folder/shot.png"}, false, "does not exist"},
        OptionCase{{"--frames", "10", "--screenshot", "/tmp"}, false, "is a folder"},
        OptionCase{{"--seconds", "nan"}, false, "--seconds: must be a positive number"},
        OptionCase{{"--seconds", "inf"}, false, "--seconds: must be a positive number"},
        OptionCase{{"--seconds", "1e400"}, false, "--seconds: must be a positive number"},
        OptionCase{{"--fixed-dt", "nan"}, false, "--fixed-dt: must be a number of seconds"},
        OptionCase{{"--fixed-dt", "-0.02"}, false, "--fixed-dt: must be a number of seconds"},
        OptionCase{{"--fixed-dt", "1"}, false, "to 0.333333 (the longest frame)"},
        OptionCase{{"--frames", "abc"}, false, "--frames: must be a whole number from 1 to 2147483647"},
        OptionCase{{"--frames", "1e3"}, false, "--frames: must be a whole number"},
        OptionCase{{"--frames", "99999999999"}, false, "--frames: must be a whole number"},
        OptionCase{{"--save-dir", ""}, false, "--save-dir: must name a folder"},
        OptionCase{{"--autoplay", "--autoplay-world", "jump"}, true},
        OptionCase{{"--autoplay", "--autoplay-world", "Roller"}, true},
        OptionCase{{"--autoplay", "--autoplay-world", "Moon"},
                   false,
                   "--autoplay-world: must be one of Lava, Jump, Roller, got 'Moon'"},
        OptionCase{{"--autoplay", "--autoplay-world", ""}, false, "must be one of Lava, Jump, Roller"},
        OptionCase{{"--autoplay-world", "Jump"}, false, "--autoplay"},
        OptionCase{{"--seed", "-1"}, false, "--seed: must be a whole number from 0 to 4294967295, got '-1'"},
        OptionCase{{"--seed", "4294967296"}, false, "--seed: must be a whole number from 0 to 4294967295"},
        OptionCase{{"--seed", "0"}, true}, OptionCase{{"--seed", "4294967295"}, true},
        OptionCase{{"--log-level", "warning"}, true},
        OptionCase{{"--log-level", "loud"},
                   false,
                   "--log-level: must be one of error, warning, info, debug, got 'loud'"},
        OptionCase{{"--log-level", "Info"}, false, "must be one of error, warning, info, debug"},
        OptionCase{{"--summary-json", "/tmp/s.json", "--report-every", "2.5"}, true},
        OptionCase{{"--summary-json", ""}, false, "--summary-json: must name a file"},
        OptionCase{{"--report-every", "0"}, false, "--report-every: must be a positive number of seconds"},
        OptionCase{{"--report-every", "nan"}, false, "--report-every: must be a positive number"},
        OptionCase{{"--variant", "--autoplay", "--seconds", "60"}, true},
        OptionCase{{"--variant", "--autoplay", "--autoplay-world", "Jump"}, false, "--variant"}));

TEST(GameOptions, ParsedValuesAndDefaultSaveFolder) {
    std::vector<std::string> words = {"game", "--frames", "30", "--fixed-dt", "0.02", "--seed", "9"};
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    app::GameOptions options;
    ASSERT_FALSE(app::ParseOptions(static_cast<int>(argv.size()), argv.data(), options));
    EXPECT_EQ(options.frames, 30);
    EXPECT_FLOAT_EQ(*options.fixedDt, 0.02f);
    EXPECT_EQ(options.seed, 9u);
    // Options that weren't given stay empty, which keeps "not asked for" apart from a value.
    EXPECT_FALSE(options.seconds.has_value());
    EXPECT_FALSE(options.autoplay);
    EXPECT_EQ(options.saveDir, app::DefaultSaveDir());
    EXPECT_EQ(options.logLevel, engine::LogLevel::Info) << "debug lines are hidden by default";
    EXPECT_FALSE(options.summaryJson.has_value());
    EXPECT_FALSE(options.reportEvery.has_value());
    // Arrays of char, because argv takes pointers to writable text and a string literal isn't
    // that.
    char autoplay[] = "--autoplay";
    char logLevel[] = "--log-level";
    char debug[] = "debug";
    char* more[] = {argv[0], autoplay, logLevel, debug};
    // Parses into the same options once more, which raises the log level from the default checked
    // above to debug.
    ASSERT_FALSE(app::ParseOptions(4, more, options));
    EXPECT_TRUE(options.autoplay);
    EXPECT_EQ(options.logLevel, engine::LogLevel::Debug);
}

// Everything a person can press is in the help, beside the options.
TEST(GameOptions, HelpListsEveryControl) {
    std::string help = "--help";
    std::string program = "game";
    char* argv[] = {program.data(), help.data()};
    app::GameOptions options;
    testing::internal::CaptureStdout();
    const auto exitCode = app::ParseOptions(2, argv, options);
    const std::string text = testing::internal::GetCapturedStdout();
    // An empty optional doesn't equal 0, so this also checks that asking for help ends the program
    // instead of starting the game.
    ASSERT_EQ(exitCode, 0);
    // The single letters are looked for with two spaces on both sides, as a column of the help
    // shows them. A bare C or E would be found inside some other word and prove nothing.
    for (const char* control : {"W A S D, arrow keys",
                                "\"Move\"",
                                "Space",
                                "\"Jump\"",
                                "\"Attack\"",
                                "\"Drop\"",
                                "\"Tele\"",
                                "\"Up\"",
                                "\"Down\"",
                                "  C  ",
                                "  E  ",
                                "touch and drag",
                                "tap",
                                "with --dev only",
                                "C with 1..5",
                                "F with 1, 2, 3",
                                "  I  ",
                                "X with 1, 2",
                                "  O  ",
                                "--log-level",
                                "--summary-json",
                                "--report-every"})
        EXPECT_NE(text.find(control), std::string::npos) << control;
}

TEST(GameProgram, SteppedRunWithTheSameSeedPrintsTheSameSummaryTwice) {
    testsupport::TempDir dir;
    // Both runs use the same save folder, so the second starts with what the first left there, and
    // the summary must still be the same. 600 frames of 0.0166667 s are about 10 s of play.
    const std::string args =
        "--frames 600 --fixed-dt 0.0166667 --seed 1 --save-dir " + (dir / "save").string();
    const Result first = RunGame(args);
    const Result second = RunGame(args);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(SummaryLine(first.output).find("frame=600"), std::string::npos) << first.output;
    EXPECT_EQ(SummaryLine(first.output), SummaryLine(second.output));
    EXPECT_NE(SummaryLine(first.output).find("exceptions=0"), std::string::npos);
}

TEST(GameProgram, AutoplayClosesTheModeMenuAndRepeatsItsRunFromTheSameStart) {
    testsupport::TempDir dir;
    // The folder is left off the end and added for each run, so that neither starts from the
    // other's save.
    const std::string args = "--seconds 25 --fixed-dt 0.0166667 --seed 1 --autoplay --save-dir ";
    const Result first = RunGame(args + (dir / "a").string());
    const Result second = RunGame(args + (dir / "b").string());
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::string summary = SummaryLine(first.output);
    EXPECT_EQ(summary, SummaryLine(second.output));
    // The menu pauses the game from its opening at 14 s; a run past it plays on.
    EXPECT_NE(summary.find(" time=23."), std::string::npos) << summary;
    // The fields with a value are fixed by the seed and the fresh save. For play_time and walked
    // it is enough here that they are present.
    for (const char* key : {"world=LavaWorld", "mode=LvMode", "play_time=", "walked=", "exceptions=0"})
        EXPECT_NE(summary.find(key), std::string::npos) << key << " in " << summary;
}

// Reads one field of a summary line, or gives an empty string if the key isn't there. The space
// put before the key keeps time from matching inside play_time, and it means a key at the very
// start of the line isn't found.
std::string Value(const std::string& line, const std::string& key) {
    const auto at = line.find(" " + key + "=");
    if (at == std::string::npos) return {};
    // Skips the space, the key and the equals sign: for " money=20" with the space at 30, the
    // value starts at 30 + 5 + 2 = 37.
    const auto from = at + key.size() + 2;
    // For the last field no space follows and find gives npos. The length is then far too large,
    // and substr cuts it to the end of the line.
    return line.substr(from, line.find(' ', from) - from);
}

TEST(GameProgram, VariantAutoplayReachesPlayAndRepeatsItsRunFromTheSameStart) {
    testsupport::TempDir dir;
    const std::string args = "--variant --seconds 60 --fixed-dt 0.0166667 --seed 1 --autoplay --save-dir ";
    const Result first = RunGame(args + (dir / "a").string());
    const Result second = RunGame(args + (dir / "b").string());
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::string summary = SummaryLine(first.output);
    EXPECT_EQ(summary, SummaryLine(second.output));
    // Money is spent on the conveyor now; that the two runs match is the test of it.
    for (const char* key : {"scene=VariantTown", "world=VariantTown", "money=", "exceptions=0"})
        EXPECT_NE(summary.find(key), std::string::npos) << key << " in " << summary;
    // The information popup pauses the game from the start of play until it is closed.
    EXPECT_GT(std::stod("0" + Value(summary, "play_time")), 50.0) << summary;
    // The 0 in front does no harm to a number, as 052.3 reads as 52.3. It turns a missing field
    // into 0, which fails the check with the summary printed, where stod on an empty string would
    // throw.
    EXPECT_GT(std::stod("0" + Value(summary, "walked")), 50.0) << "the walk along the road: " << summary;
}

// The two games' saves share key names; a variant run keeps to its own folder.
TEST(GameProgram, AVariantRunLeavesTheLiveSaveAlone) {
    testsupport::TempDir dir;
    const auto save = dir / "save";
    // Fills the live store from this process, and closes it before the game opens the folder, so
    // that the values are on disk and no handle is left on the database.
    engine::PlayerPrefs::Open(save / "prefs.db");
    engine::PlayerPrefs::SetString("selected_world_id", "jump");
    // This is the value that the live run at the end must show as 1.50K.
    engine::PlayerPrefs::SetString("money_jump", "1.5|1");
    engine::PlayerPrefs::SetString("money_town", "9|2");  // the variant's key, in the live store
    engine::PlayerPrefs::Close();
    // Takes a picture of the live save: the path of each regular file with its bytes. Comparing
    // two such maps shows a file that was added or removed as well as one that changed.
    const auto liveFiles = [&save] {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(save)) {
            const auto relative = std::filesystem::relative(entry.path(), save);
            // The first part of the relative path decides, so all that lies under the variant
            // folder is left out, at any depth.
            if (entry.is_regular_file() && *relative.begin() != "variant")
                files[relative.string()] =
                    (std::ostringstream() << std::ifstream(entry.path()).rdbuf()).str();
        }
        return files;
    };
    const auto before = liveFiles();

    const Result variant = RunGame(
        "--variant --seconds 60 --fixed-dt 0.0166667 --seed 1 --autoplay --save-dir " + save.string());
    ASSERT_EQ(variant.exitCode, 0) << variant.output;
    // A fresh save's 20, less what the autoplay bought with it.
    EXPECT_LE(std::stod("0" + Value(SummaryLine(variant.output), "money")), 20.0) << "a fresh variant save's";
    EXPECT_TRUE(std::filesystem::exists(save / "variant" / "prefs.db"));
    EXPECT_TRUE(std::filesystem::exists(save / "variant" / "events.jsonl")) << "its services' output";
    // Has to come before the live run below, which uses this same folder and may write to it.
    EXPECT_EQ(liveFiles(), before) << "not a byte of the live save changed";

    // The live game must still find its world and money after the variant has run. The space after
    // 1.50K in the text looked for makes sure the value ends there.
    const Result live = RunGame("--frames 300 --fixed-dt 0.0166667 --seed 1 --save-dir " + save.string());
    ASSERT_EQ(live.exitCode, 0) << live.output;
    const std::string summary = SummaryLine(live.output);
    EXPECT_NE(summary.find("world=JumpWorld mode=WqMode money=1.50K "), std::string::npos) << summary;
}

TEST(GameProgram, BadOptionsFilesAndFoldersStopWithAMessage) {
    testsupport::TempDir dir;
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before a game reads them.
    std::ofstream(dir / "plain-file") << "x";
    std::ofstream(dir / "broken.json") << "{\"ads\": ";
    std::ofstream(dir / "unknown.json") << R"({"ads": {"fillrate": 1}})";
    std::ofstream(dir / "huge.json") << R"({"ads": {"loadLatency": 1e400}})";
    std::ofstream(dir / "save-dir.json") << R"({"saveDir": "elsewhere"})";
    std::ofstream(dir / "unknown-action.txt") << "1 action Move 0 1\n2 action Fly 1\n";
    std::ofstream(dir / "wide-move.txt") << "1 action Move 2 0\n";
    // /dev/zero never comes to an end. Reading it whole would not finish, so it must be refused
    // for what it is before it is read.
    std::ofstream(dir / "zero.json") << R"({"backend": {"remoteValuesFile": "/dev/zero"}})";
    // A hundred thousand nested arrays are valid JSON, but a parser that calls itself for each
    // level could run out of stack. The limit on depth has to stop it first.
    std::ofstream(dir / "deep.json") << R"({"backend": {"remoteValues": {"k": )" << std::string(100000, '[')
                                     << std::string(100000, ']') << "}}}";
    struct Case {
        std::string args;
        std::string mentions;
    };
    // A good run of a single frame. If a bad option added to it were let through, the game would
    // end at once with 0 and fail the check, without a long wait.
    const std::string oneFrame = "--frames 1 --fixed-dt 0.02 --save-dir " + (dir / "ok").string() + " ";
    // The first case asks for a save folder below a plain file, which can't be created. The
    // summary cases fail in two ways: one names a file in a folder that doesn't exist, the other
    // names a folder. Faults in an input script are expected with the file's path and the line
    // number in front.
    const std::vector<Case> cases = {
        {"--frames 1 --fixed-dt 0.02 --save-dir " + (dir / "plain-file" / "save").string(), "save folder"},
        {oneFrame + "--settings " + (dir / "broken.json").string(), "not valid JSON"},
        {oneFrame + "--settings " + (dir / "unknown.json").string(), "ads.fillrate"},
        {oneFrame + "--settings " + (dir / "huge.json").string(), "beyond the range of a double at line 1"},
        {oneFrame + "--settings " + (dir / "save-dir.json").string(), "saveDir"},
        {oneFrame + "--settings " + (dir / "zero.json").string(), "/dev/zero' is not a regular file"},
        {oneFrame + "--settings " + (dir / "deep.json").string(), "nested deeper than"},
        {oneFrame + "--settings /dev/zero", "/dev/zero' is not a regular file"},
        {oneFrame + "--input /dev/zero", "/dev/zero' is not a regular file"},
        {"--fixed-dt nan --frames 10", "--fixed-dt"},
        {"--seconds nan", "--seconds"},
        {"--fixed-dt 1 --seconds 10", "the longest frame"},
        {"--save-dir ''", "--save-dir"},
        {oneFrame + "--summary-json " + (dir / "none" / "s.json").string(),
         "--summary-json: '" + (dir / "none" / "s.json").string() + "' can't be written"},
        {oneFrame + "--summary-json " + dir.path().string(), "is a folder, not a file"},
        {oneFrame + "--input " + (dir / "unknown-action.txt").string(),
         (dir / "unknown-action.txt").string() + ":2: unknown action 'Fly'"},
        {oneFrame + "--input " + (dir / "wide-move.txt").string(),
         (dir / "wide-move.txt").string() + ":1: Move takes x and y from -1 to 1, got 2 0"},
    };
    for (const Case& c : cases) {
        const Result r = RunGame(c.args);
        // These checks don't end the test, so one wrong case doesn't hide those after it.
        EXPECT_NE(r.exitCode, 0) << c.args;
        EXPECT_NE(r.output.find(c.mentions), std::string::npos) << r.output;
    }
}

// Without the mode menu the loaded world's play screen opens, and its move stick walks the player.
TEST(GameProgram, WithoutTheModeMenuTheScriptedStickWalksThePlayer) {
    testsupport::TempDir dir;
    std::ofstream(dir / "no-menu.json") << R"({"backend": {"remoteValues": {"show_mode": "false"}}})";
    // The stick goes up at 15 s and nothing in the script lets it go, which leaves about 5 s of
    // walking in a run of 20 s.
    std::ofstream(dir / "walk.txt") << "15 action Move 0 1\n";
    const Result run =
        RunGame("--seconds 20 --fixed-dt 0.0166667 --seed 1 --save-dir " + (dir / "save").string() +
                " --settings " + (dir / "no-menu.json").string() + " --input " + (dir / "walk.txt").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string summary = SummaryLine(run.output);
    const auto at = summary.find(" walked=");
    ASSERT_NE(at, std::string::npos) << summary;
    // The text " walked=" is 8 characters long, so the number starts at at + 8. stod reads as far
    // as the number goes and ignores the fields after it.
    EXPECT_GT(std::stod(summary.substr(at + 8)), 5.0) << summary;
    // A menu that opened would pause the game, so its absence is checked as well as the distance.
    EXPECT_EQ(run.output.find("The mode menu is open"), std::string::npos);
}

// stderr by level: debug lines only when asked, the optional token's warning once, errors always.
TEST(GameProgram, TheLogLevelChoosesTheLinesOnStderr) {
    testsupport::TempDir dir;
    struct Case {
        const char* level;  // none: the default
        bool debug;
        bool warning;
    };
    // Warnings show at the default level, at debug and at info, and are gone at error. The debug
    // lines show in one case alone.
    for (const Case c : {Case{"", false, true}, Case{"debug", true, true}, Case{"info", false, true},
                         Case{"error", false, false}}) {
        // An empty level adds no option at all, which is how the default is tested.
        const std::string level = *c.level ? std::string(" --log-level ") + c.level : "";
        const Result run = RunGame("--frames 300 --fixed-dt 0.0166667 --seed 1 --save-dir " +
                                   (dir / "save").string() + level);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.output.find("[debug] ") != std::string::npos, c.debug) << c.level;
        const auto token = run.output.find("[warning] Attribution SDK: no app token");
        EXPECT_EQ(token != std::string::npos, c.warning) << c.level;
        if (token != std::string::npos) {
            // Looks on from the end of the line with the first warning, so that its own text isn't
            // found again. If that line is the last, find gives npos, and a search from there
            // finds nothing either.
            EXPECT_EQ(run.output.find("Attribution SDK", run.output.find('\n', token)), std::string::npos)
                << "once";
        }
        // A normal run logs no error, whichever level is set.
        EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("[summary]"), std::string::npos) << "the program's own lines stay";
    }
}

}  // namespace
