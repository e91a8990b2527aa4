#pragma once

// Runs of the built `game` program, for what only a process shows: its output, its exit code, its
// files, its answer to signals.

#include <array>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace gamerun {

struct Result {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

// Runs `game` with `arguments` (shell words) to its end.
inline Result Run(const std::string& arguments) {
    const std::string command = std::string(GAME_PROGRAM) + " " + arguments + " 2>&1";
    Result result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        result.output.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// The first line that starts with `tag` ("[summary]"), or "".
inline std::string LineOf(const std::string& output, const std::string& tag) {
    const auto at = output.find(tag);
    return at == std::string::npos ? std::string() : output.substr(at, output.find('\n', at) - at);
}

// A `game` process running beside the test, its stdout and stderr read line by line. Ended with SIGKILL
// unless it ends first.
class Child {
public:
    explicit Child(const std::vector<std::string>& arguments) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid = ::fork();
        if (pid == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            ::dup2(fds[1], STDERR_FILENO);
            ::close(fds[0]);
            std::vector<char*> argv = {const_cast<char*>(GAME_PROGRAM)};
            for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(GAME_PROGRAM, argv.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        out = ::fdopen(fds[0], "r");
    }
    ~Child() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        if (out) ::fclose(out);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Reads on to the first line starting with `tag`; "" once the output ends. Everything read is kept.
    std::string WaitFor(const std::string& tag) {
        std::array<char, 16384> line{};
        while (out && ::fgets(line.data(), static_cast<int>(line.size()), out)) {
            const std::string text(line.data());
            output += text;
            if (text.rfind(tag, 0) == 0) return text;
        }
        return {};
    }
    void Signal(int signal) const { ::kill(pid, signal); }
    // Reads the rest of the output and waits for the end: the exit code, or -1 when a signal ended it.
    int Wait() {
        WaitFor("\x01");  // no line starts so: reads to the end
        int status = 0;
        ::waitpid(pid, &status, 0);
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    const std::string& Output() const { return output; }

private:
    pid_t pid = -1;
    FILE* out = nullptr;
    std::string output;
};

}  // namespace gamerun
