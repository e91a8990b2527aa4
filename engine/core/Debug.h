#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace engine {

// In rising order: engine chatter, what a player reads on screen, trouble that is worked around, faults.
enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, None = 4 };

// The engine's debug log: lines go to stderr (or to a sink a test installs). A sink gets the text as
// logged, colour tags included; stderr shows them as ConsoleText renders them.
class Debug {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Log(std::string_view text);  // a debug line
    static void LogInfo(std::string_view text);
    // What a player reads on the screen (a notice, a HUD warning, a reward): an info line, its rich-text
    // and animated tags stripped.
    static void LogScreenText(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    template <typename... Args>
    static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        Log(fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void LogInfoFormat(fmt::format_string<Args...> format, Args&&... args) {
        LogInfo(fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void LogWarningFormat(fmt::format_string<Args...> format, Args&&... args) {
        LogWarning(fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
        LogError(fmt::format(format, std::forward<Args>(args)...));
    }

    // Lines below this level are dropped (everything is kept until the program sets one).
    static void SetLevel(LogLevel level);
    static LogLevel GetLevel();
    // Whether a line of this level would be kept: callers that build a costly line ask first.
    static bool IsShown(LogLevel level);
    // Replaces stderr; an empty sink restores it. Returns the previous sink.
    static Sink SetSink(Sink sink);
};

}  // namespace engine
