#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Debug = 0, Warning = 1, Error = 2, None = 3 };

// The engine's debug log: lines go to stderr (or to a sink a test installs). A sink gets the text as
// logged, colour tags included; stderr shows them as ConsoleText renders them.
class Debug {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    template <typename... Args>
    static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        Log(fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void LogWarningFormat(fmt::format_string<Args...> format, Args&&... args) {
        LogWarning(fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
        LogError(fmt::format(format, std::forward<Args>(args)...));
    }

    // Lines below this level are dropped.
    static void SetLevel(LogLevel level);
    static LogLevel GetLevel();
    // Replaces stderr; an empty sink restores it. Returns the previous sink.
    static Sink SetSink(Sink sink);
};

}  // namespace engine
