#include "app/Run/SaveFolder.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/format.h>

namespace app {
namespace {

[[noreturn]] void Fail(const std::filesystem::path& dir, const std::string& what) {
    throw SaveFolderError(fmt::format("save folder '{}' {}", dir.string(), what));
}

// The folder exists and takes a file, or nothing the player does could be kept.
void Prepare(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) Fail(dir, "can't be created: " + ec.message());
    if (!std::filesystem::is_directory(dir, ec)) Fail(dir, "is not a folder");
    const auto probe = dir / ".write-probe";
    {
        std::ofstream out(probe);
        if (!(out << "ok")) Fail(dir, "is not writable");
    }
    std::filesystem::remove(probe, ec);
}

std::string Holder(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof(text) - 1, 0);
    std::string pid(text, n > 0 ? static_cast<size_t>(n) : 0);
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    return pid.empty() ? std::string() : " (process " + pid + ")";
}

}  // namespace

SaveFolder::SaveFolder(std::filesystem::path folder) : dir(std::move(folder)) {
    Prepare(dir);
    const std::filesystem::path file = dir / kLockFile;
    lockFd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lockFd < 0)
        Fail(dir, fmt::format("can't take its lock file {}: {}", kLockFile, std::strerror(errno)));
    // A lock of the open file, not the file's existence: it is gone when the process ends, even killed.
    if (::flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        const std::string holder = Holder(lockFd);
        ::close(lockFd);
        lockFd = -1;
        if (error == EWOULDBLOCK)
            Fail(dir, "is in use by another run of the game" + holder +
                          "; wait for it to end, or give another --save-dir");
        Fail(dir, fmt::format("can't be locked: {}", std::strerror(error)));
    }
    // Only another run's message reads the number: the lock holds whether it is written or not.
    const std::string pid = std::to_string(::getpid()) + "\n";
    [[maybe_unused]] const bool written =
        ::ftruncate(lockFd, 0) == 0 && ::pwrite(lockFd, pid.data(), pid.size(), 0) >= 0;
}

SaveFolder::~SaveFolder() {
    if (lockFd >= 0) ::close(lockFd);
}

}  // namespace app
