#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// A tiny HTTP/1.1 server on 127.0.0.1 for tests of the HTTP client: it listens on a free port from
// construction until destruction, answers one connection at a time from a table of canned answers, and
// records the request targets it saw. Requests are read up to a fixed size; nothing leaves loopback.
class LocalHttpServer {
public:
    enum class Mode {
        Normal,    // status, headers and the whole body
        Truncate,  // announces the body's length, sends half of it and closes
        Hang,      // reads the request and never answers (until the client gives up or the server stops)
        Close,     // closes the connection without answering
    };
    struct Answer {
        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
        Mode mode = Mode::Normal;
    };

    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int port() const { return listenPort; }
    // "http://127.0.0.1:<port>" followed by `path`.
    std::string Url(const std::string& path) const;

    // The answer for a path (the request target without its query); unknown paths get 404.
    void Set(const std::string& path, Answer answer);
    // Request targets as sent (path and query), in arrival order.
    std::vector<std::string> Targets() const;

private:
    void Serve();
    void Handle(int client);
    bool Stopping() const { return stopping.load(); }

    int listenFd = -1;
    int listenPort = 0;
    std::atomic<bool> stopping{false};
    mutable std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::vector<std::string> targets;
    std::thread worker;
};

}  // namespace testsupport
