/*
 * Filters log lines by level and sends the kept ones to one place: the installed sink or stderr.
 * The Log methods all end in Write, which tests the threshold first and then picks the output.
 * Threshold and sink are process-wide, so a change affects each later line.
 */
#include "engine/core/Debug.h"

#include <cstdio>
#include <string>

#include <unistd.h>

#include "engine/core/ConsoleText.h"

namespace engine {
namespace {
LogLevel g_level = LogLevel::Debug;
Debug::Sink g_sink;

bool StderrIsTerminal() {
    // Asked once, on first use: redirecting stderr afterwards does not change the colouring.
    static const bool terminal = ::isatty(STDERR_FILENO) == 1;
    return terminal;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "[debug] ";
        case LogLevel::Info:
            return "[info] ";
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
        case LogLevel::None:
            break;
    }
    return "";
}
}  // namespace

void Debug::Log(std::string_view text) { Write(LogLevel::Debug, text); }
void Debug::LogInfo(std::string_view text) { Write(LogLevel::Info, text); }
void Debug::LogScreenText(std::string_view text) {
    // Tested here as well as in Write, so a dropped line does not pay for the stripping.
    if (IsShown(LogLevel::Info)) Write(LogLevel::Info, ConsoleText::Plain(text));
}
void Debug::LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogLevel::Error, text); }

void Debug::Write(LogLevel level, std::string_view text) {
    if (!IsShown(level)) return;
    if (g_sink) {
        g_sink(level, text);
        return;
    }
    const std::string shown = ConsoleText::Render(text, StderrIsTerminal());
    std::fprintf(stderr, "%s%s\n", Prefix(level), shown.c_str());
}

void Debug::SetLevel(LogLevel level) { g_level = level; }
LogLevel Debug::GetLevel() { return g_level; }
// As a threshold None drops everything; the second test drops a line logged as None, which would
// otherwise pass (4 >= 4).
bool Debug::IsShown(LogLevel level) { return level >= g_level && level != LogLevel::None; }

Debug::Sink Debug::SetSink(Sink sink) {
    Sink previous = std::move(g_sink);
    g_sink = std::move(sink);
    return previous;
}

}  // namespace engine
