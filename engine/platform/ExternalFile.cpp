/*
 * Opens the file once and makes its checks on that descriptor, then reads in chunks until the end.
 * Failures throw ExternalFileError, and only a nonexistent path is marked as missing. An empty
 * file gives an empty string.
 */
#include "engine/platform/ExternalFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

// Owns the descriptor, so each throw in Read() still closes it. Copying is deleted because two
// owners would close the same number twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
    int get() const { return fd; }

private:
    int fd;
};

}  // namespace

std::string ExternalFile::Read(const std::filesystem::path& file, std::size_t maxBytes) {
    const std::string name = "'" + file.string() + "'";
    // Non-blocking, so opening a pipe with no writer returns at once and is refused below.
    const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        // Saved first, since building the message may change errno.
        const int error = errno;
        throw ExternalFileError(name + " can't be opened: " + std::strerror(error), error == ENOENT);
    }
    struct stat info {};
    // Asks about the open descriptor, not the path, so the answer holds for the file being read
    // even if the path is replaced meanwhile.
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        throw ExternalFileError(name + " is not a regular file", false);
    const auto tooLarge = [&] {
        return ExternalFileError(name + " is larger than " + std::to_string(maxBytes) + " bytes", false);
    };
    // Refuses a large file before reading; exactly maxBytes is still accepted.
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) throw tooLarge();

    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            // A signal interrupted the read before any data came, so it is tried again.
            if (errno == EINTR) continue;
            const int error = errno;
            throw ExternalFileError(name + " can't be read: " + std::strerror(error), false);
        }
        // The size is checked again as the file is read: it may grow after the check above.
        if (text.size() + static_cast<std::size_t>(n) > maxBytes) throw tooLarge();
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

}  // namespace engine
