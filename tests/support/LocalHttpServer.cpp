/*
 * Serves canned HTTP answers from one worker thread. The constructor binds the socket and starts
 * the thread, which accepts a connection, reads the request head, records its target, looks up the
 * answer by path and sends it before taking the next. The test's thread shares the answer table
 * and the target list with the worker under the mutex, while an atomic flag tells the worker to
 * stop.
 */
#include "LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string_view>

namespace testsupport {

namespace {
// Tested before each read, so the last read can carry the request past this by up to one buffer
// less a byte.
constexpr size_t kMaxRequestBytes = 16 * 1024;
// Waits are cut into slices this long so that the worker keeps looking at the stop flag.
constexpr int kPollMs = 20;

const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
    }
}

void SendAll(int fd, std::string_view data) {
    while (!data.empty()) {
        // MSG_NOSIGNAL makes a closed peer an error return instead of a SIGPIPE that would end the
        // test process. A send may take only part of the data, hence the loop.
        const ssize_t n = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (n <= 0) return;
        data.remove_prefix(static_cast<size_t>(n));
    }
}
}  // namespace

LocalHttpServer::LocalHttpServer() {
    listenFd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listenFd < 0) throw std::runtime_error("LocalHttpServer: socket failed");
    int yes = 1;
    ::setsockopt(listenFd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one; getsockname below reads back which.
    address.sin_port = 0;
    // A throwing constructor never reaches the destructor, so the socket is closed here by hand.
    if (::bind(listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listenFd, 8) != 0) {
        ::close(listenFd);
        throw std::runtime_error("LocalHttpServer: cannot listen on 127.0.0.1");
    }
    socklen_t length = sizeof address;
    ::getsockname(listenFd, reinterpret_cast<sockaddr*>(&address), &length);
    listenPort = ntohs(address.sin_port);
    // Started last, once the socket and port are set.
    worker = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    stopping = true;
    // The join comes before the close, so the worker never polls a closed descriptor.
    if (worker.joinable()) worker.join();
    ::close(listenFd);
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(listenPort) + path;
}

void LocalHttpServer::Set(const std::string& path, Answer answer) {
    std::lock_guard lock(mutex);
    // Replaces an earlier answer for the same path; requests already looked up keep their copy.
    answers[path] = std::move(answer);
}

std::vector<std::string> LocalHttpServer::Targets() const {
    std::lock_guard lock(mutex);
    return targets;
}

void LocalHttpServer::Serve() {
    while (!Stopping()) {
        pollfd waiting{listenFd, POLLIN, 0};
        if (::poll(&waiting, 1, kPollMs) <= 0) continue;
        const int client = ::accept(listenFd, nullptr, nullptr);
        if (client < 0) continue;
        Handle(client);
        ::close(client);
    }
}

void LocalHttpServer::Handle(int client) {
    std::string request;
    char buffer[2048];
    // Reading ends at the blank line after the headers; a request body is not waited for.
    while (!Stopping() && request.find("\r\n\r\n") == std::string::npos &&
           request.size() < kMaxRequestBytes) {
        pollfd readable{client, POLLIN, 0};
        if (::poll(&readable, 1, kPollMs) <= 0) continue;
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        request.append(buffer, static_cast<size_t>(n));
    }
    if (Stopping()) return;

    // "GET <target> HTTP/1.1"
    const size_t first = request.find(' ');
    // A missing first space passes on as npos, so the single check below covers both.
    const size_t second = first == std::string::npos ? first : request.find(' ', first + 1);
    if (second == std::string::npos) {
        SendAll(client, "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        return;
    }
    const std::string target = request.substr(first + 1, second - first - 1);
    // For "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, the target is "/a?x=1" and the path
    // "/a". With no query, find gives npos and the whole target is kept.
    const std::string path = target.substr(0, target.find('?'));

    Answer answer;
    {
        // The lock covers only the record and the copy, so a hanging answer does not block Set or
        // Targets.
        std::lock_guard lock(mutex);
        targets.push_back(target);
        auto it = answers.find(path);
        if (it != answers.end()) {
            answer = it->second;
        } else {
            answer.status = 404;
            answer.body = "not found";
        }
    }

    switch (answer.mode) {
        case Mode::Close:
            return;
        case Mode::Hang:
            while (!Stopping()) {
                pollfd readable{client, POLLIN, 0};
                // Bytes that still arrive are dropped; zero or an error from recv means the client
                // has gone.
                if (::poll(&readable, 1, kPollMs) > 0 && ::recv(client, buffer, sizeof buffer, 0) <= 0)
                    return;
            }
            return;
        case Mode::Normal:
        case Mode::Truncate:
            break;
    }
    std::string head = "HTTP/1.1 " + std::to_string(answer.status) + " " + Reason(answer.status) + "\r\n";
    head += "Content-Type: " + answer.contentType + "\r\n";
    head += "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    SendAll(client, head);
    if (answer.mode == Mode::Truncate) {
        // The header above gave the full size, so a 5-byte body is announced as 5 and cut after 2.
        SendAll(client, std::string_view(answer.body).substr(0, answer.body.size() / 2));
    } else {
        SendAll(client, answer.body);
    }
}

}  // namespace testsupport
