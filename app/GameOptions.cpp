/*
 * Turns the command line into GameOptions. CLI11 parses into local variables while validators
 * check each text; a validator returns an empty string to accept and a message to refuse. After a
 * good parse, the options that were given are copied over, so the optional fields of the others
 * stay unset. A rule that spans several options is either declared on the option or checked after
 * the parse.
 */
#include "app/GameOptions.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "engine/core/Time.h"

namespace app {

// A variable that is set but empty counts as unset. With XDG_DATA_HOME=/data the result is
// /data/worker-field; with neither variable, a folder under the current one. The path is only put
// together here, not created.
std::filesystem::path DefaultSaveDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "worker-field";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "worker-field";
    }
    return std::filesystem::current_path() / "worker-field-save";
}

namespace {

// The shortest step --fixed-dt takes: 10,000 frames to a second of game.
constexpr double kMinFixedDt = 0.0001;

// Numbers are checked by hand: CLI11's range checks let NaN through and print a type's whole range.
bool ReadNumber(const std::string& text, double& out) {
    // from_chars stops at the first character that does not fit, so the end is compared to refuse
    // "5s". It does read "nan" and "inf", which isfinite then turns away; a number too large for a
    // double comes back as an error.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

// `minIncluded` tells whether the lower bound itself passes: --seconds has 0 as an excluded bound,
// so "0" is refused and "0.5" taken. The upper bound always passes. `expected` completes the
// message "must be ...".
CLI::Validator NumberIn(double min, bool minIncluded, double max, const std::string& expected) {
    // Captured by value, since the validator is called during the parse, long after this function
    // has returned.
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            double v = 0;
            if (ReadNumber(text, v) && (minIncluded ? v >= min : v > min) && v <= max) return {};
            return "must be " + expected + ", got '" + text + "'";
        },
        "");
}

// A whole number of type T from `min` up to T's largest.
template <typename T>
CLI::Validator WholeNumberFrom(T min) {
    return CLI::Validator(
        [min](std::string& text) -> std::string {
            // Read straight into T, so a value too large for it is an error instead of wrapping
            // round: "4294967296" fails for a 32-bit seed. "2.5" fails as reading stops at the
            // point, and "-1" fails for an unsigned T, which takes no minus sign.
            T v = 0;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
            if (ec == std::errc() && end == text.data() + text.size() && v >= min) return {};
            return fmt::format("must be a whole number from {} to {}, got '{}'", min,
                               std::numeric_limits<T>::max(), text);
        },
        "");
}

// The worlds of the mode menu, by the name a person reads on their cards.
constexpr const char* kAutoplayWorlds[] = {"Lava", "Jump", "Roller"};

std::string Lower(std::string text) {
    // tolower is undefined for a negative value other than EOF, and a plain char may be negative,
    // hence the cast to unsigned char first.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Compares without regard to case, so "LAVA" passes. The text is left as typed; ParseOptions
// lowers it afterwards to get the world ID.
CLI::Validator OneOfTheWorlds() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            for (const char* world : kAutoplayWorlds) {
                if (Lower(text) == Lower(world)) return {};
            }
            std::string names;
            for (const char* world : kAutoplayWorlds) names += std::string(names.empty() ? "" : ", ") + world;
            return "must be one of " + names + ", got '" + text + "'";
        },
        "");
}

// Refuses an option given with an empty value, as in --save-dir "". For the save folder this
// matters later: ParseOptions takes an empty string to mean that the option was not given. Only
// the pointer `what` is kept, so it must outlive the parse, as a string literal does.
CLI::Validator NotEmpty(const char* what) {
    return CLI::Validator(
        [what](std::string& text) {
            return text.empty() ? std::string("must name a ") + what : std::string();
        },
        "");
}

constexpr std::pair<const char*, engine::LogLevel> kLogLevels[] = {{"error", engine::LogLevel::Error},
                                                                   {"warning", engine::LogLevel::Warning},
                                                                   {"info", engine::LogLevel::Info},
                                                                   {"debug", engine::LogLevel::Debug}};

// The exact, lower-case name is needed: "Info" gives nullopt. The validator and the final
// conversion both look names up here, so they accept the same ones. A new level also has to be
// added to the validator's message and the option's help, which spell the names out.
std::optional<engine::LogLevel> LogLevelNamed(const std::string& name) {
    for (const auto& [levelName, level] : kLogLevels) {
        if (name == levelName) return level;
    }
    return std::nullopt;
}

CLI::Validator OneOfTheLogLevels() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            if (LogLevelNamed(text)) return {};
            return "must be one of error, warning, info, debug, got '" + text + "'";
        },
        "");
}

// A picture file: named, in a folder that exists, not a folder itself. Checked before the run, so a
// long run never ends without its picture for a typo.
CLI::Validator WritableFile() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            if (text.empty()) return "must name a file";
            const std::filesystem::path path(text);
            // With an error code these checks do not throw; a path that cannot be examined counts
            // as not being a folder.
            std::error_code ec;
            if (std::filesystem::is_directory(path, ec)) return "'" + text + "' is a folder, not a file";
            // A bare name such as "end.png" has no parent path, so the current folder is checked
            // for it; "shots/end.png" checks "shots".
            const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
            if (!std::filesystem::is_directory(folder, ec))
                return "the folder of '" + text + "' does not exist";
            return {};
        },
        "");
}

// What a person can press, printed after the options.
constexpr const char* kControls = R"(
Controls (from the keyboard, from --input, by touch, or with the mouse in --window):
  W A S D, arrow keys   "Move": walk, relative to the camera's view (a script: action Move x y, each in -1..1)
  Space                 "Jump"
  J                     "Attack": a spin that knocks bots back
  G                     "Drop": put the carried worker down
  H                     "Tele": back home, for a rewarded video
  R, PageUp / Z, PageDown   "Up" / "Down": rise and sink while flying (no live world flies)
  C                     crouch
  E                     press the nearest world button the player stands at (a stand, a slot, a pad)
  touch and drag        the move stick, anywhere on a play screen off its buttons (in a window: hold the
                        mouse button and drag)
  tap                   a screen button (the mode menu's cards, the HUD, popups) or the button a world
                        point or a field worker shows over itself while the player stands in its reach
                        (in a window: click)
Debug shortcuts, with --dev only:
  C with 1..5           money: 1K, 100K, 10M, 100M, 1e35          F with 1, 2, 3   time scale 0.1, 1, 5
  I                     end the day or night                      X with 1, 2      the day or night look
  O                     the get-money popup
  the variant (--variant): C with 1..3  money 1K, 1M, 1B;  F with 1, 2, 3  time scale 0.1, 1, 15;
                        F  the player's speed-up on or off;  I  his invisibility on or off;
                        T  30 frames a second
)";

}  // namespace

// The flags are bound straight to `options`, while options with a value go through locals first.
// When an exit code is returned, `options` may therefore be partly filled and is not meant for a
// run.
std::optional<int> ParseOptions(int argc, char** argv, GameOptions& options) {
    CLI::App cli{"Runs the game, headless unless --window is given."};
    cli.footer(kControls);
    // These starting values do not reach `options`: each is copied only if its option was given.
    double seconds = 0;
    int frames = 0;
    uint32_t seed = 0;
    float fixedDt = 0;
    std::string saveDir;
    std::string settings;
    std::string input;
    // A longer stepped frame would be cut to the engine's longest one, running other frames than asked.
    const double longestFrame = engine::Time::maximumDeltaTime();
    auto* secondsOpt =
        cli.add_option("--seconds", seconds, "Stop after this many seconds of (unscaled) time")
            ->check(NumberIn(0.0, false, std::numeric_limits<double>::max(), "a positive number of seconds"));
    auto* framesOpt =
        cli.add_option("--frames", frames, "Stop after this many frames")->check(WholeNumberFrom<int>(1));
    auto* seedOpt = cli.add_option("--seed", seed, "Seed of the random generator (default: a fresh one)")
                        ->check(WholeNumberFrom<uint32_t>(0));
    auto* fixedOpt =
        cli.add_option("--fixed-dt", fixedDt, "Step frames of this many seconds instead of the wall clock")
            ->check(NumberIn(kMinFixedDt, true, longestFrame,
                             fmt::format("a number of seconds from {} to {:.6g} (the longest frame)",
                                         kMinFixedDt, longestFrame)));
    cli.add_option("--save-dir", saveDir,
                   "Folder of the saved game and of what the services send (one run at a time)")
        ->check(NotEmpty("folder"));
    auto* settingsOpt = cli.add_option("--settings", settings, "Settings file of the services (JSON)")
                            ->check(CLI::ExistingFile);
    auto* inputOpt =
        cli.add_option("--input", input, "Scripted input: timed keys, touches and actions (text lines)")
            ->check(CLI::ExistingFile);
    auto* autoplayOpt =
        cli.add_flag("--autoplay", options.autoplay, "Play by itself through the input, as a person would");
    auto* variantOpt = cli.add_flag("--variant", options.variant,
                                    "Play the conveyor variant, on its own save in <save-dir>/variant");
    std::string autoplayWorld;
    // Refused without --autoplay, which would have no use for it, and together with --variant,
    // whose autoplay takes no world.
    auto* autoplayWorldOpt =
        cli.add_option("--autoplay-world", autoplayWorld,
                       "The world the autoplay first plays from the mode menu (Lava, Jump or Roller)")
            ->check(OneOfTheWorlds())
            ->needs(autoplayOpt)
            ->excludes(variantOpt);
    cli.add_flag("--dev", options.dev, "Enable the debug keyboard shortcuts");
    // The default goes through the same name lookup as a typed level, so it has to be one of the
    // names in kLogLevels.
    std::string logLevel = "info";
    cli.add_option("--log-level", logLevel, "Lines shown on stderr: error, warning, info (default) or debug")
        ->check(OneOfTheLogLevels());
    std::string summaryJson;
    auto* summaryOpt = cli.add_option("--summary-json", summaryJson,
                                      "Write the run's summary to this file as JSON at its end")
                           ->check(NotEmpty("file"));
    double reportEvery = 0;
    auto* reportOpt =
        cli.add_option("--report-every", reportEvery,
                       "Every this many seconds, a line of where the player, his house door and the nearest "
                       "field worker are, and what he carries")
            ->check(NumberIn(0.0, false, std::numeric_limits<double>::max(), "a positive number of seconds"));
    cli.add_flag("--window", options.window, "Play in a window, with the keyboard and the mouse");
    std::string screenshot;
    auto* screenshotOpt =
        cli.add_option("--screenshot", screenshot, "Write the last frame as a PNG picture to this file")
            ->check(WritableFile());
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help arrives here as a ParseError too. exit() prints the help or the error message and
        // gives the code: 0 for help, another for a bad option.
        const int code = cli.exit(e);
        return code;
    }
    // An option converts to true when it was present on the command line, which tells a given
    // value from the local's starting one.
    if (*secondsOpt) options.seconds = seconds;
    if (*framesOpt) options.frames = frames;
    if (*seedOpt) options.seed = seed;
    if (*fixedOpt) options.fixedDt = fixedDt;
    if (*settingsOpt) options.settings = settings;
    if (*inputOpt) options.input = input;
    if (*autoplayWorldOpt) options.autoplayWorld = Lower(autoplayWorld);
    // Dereferenced without a check: the validator has let through only names the lookup knows, and
    // the default is one of them.
    options.logLevel = *LogLevelNamed(logLevel);
    if (*summaryOpt) options.summaryJson = summaryJson;
    if (*reportOpt) options.reportEvery = reportEvery;
    if (*screenshotOpt) {
        // Headless, only the end of a run has a last frame to picture.
        if (!options.window && !*secondsOpt && !*framesOpt) {
            // This depends on three other options, so it waits until they are all parsed.
            // "--screenshot end.png" alone ends with code 2; adding "--frames 100" or "--window"
            // lets it pass.
            std::fprintf(stderr, "--screenshot needs --seconds or --frames (or a --window to close)\n");
            return 2;
        }
        options.screenshot = screenshot;
    }
    // Empty only when --save-dir was not given, as NotEmpty refuses an empty value.
    options.saveDir = saveDir.empty() ? DefaultSaveDir() : std::filesystem::path(saveDir);
    return std::nullopt;
}

}  // namespace app
