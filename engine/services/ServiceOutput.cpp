/*
 * Turns a JSON record into one line of text and appends it to a file under the current save
 * folder. Append resolves the path, builds the line, opens the file, rotates it if the line would
 * not fit, trims a torn tail and only then writes. The file length read at the start is carried
 * through these steps, because both the rotation test and the undo of a failed write depend on it.
 * Failures go to the log and not to the caller.
 */
#include "engine/services/ServiceOutput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <string>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/DateTime.h"
#include "engine/services/ServiceSettings.h"

namespace engine {
namespace {
// UTC, to the millisecond: "2026-06-15T12:00:00.250Z".
std::string WallTime() {
    const DateTime now = DateTime::UtcNow();
    // The remainder is the part of the current second in ticks, so a quarter second past the whole
    // gives 250.
    const int64_t millis = now.Ticks() % DateTime::TicksPerSecond / (DateTime::TicksPerSecond / 1000);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", now.Year(), now.Month(), now.Day(),
                       now.Hour(), now.Minute(), now.Second(), millis);
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { Reset(-1); }
    int get() const { return fd; }
    void Reset(int other) {
        // Closes the old descriptor before taking the new one; -1 means none is held, so the
        // destructor can simply reset to it.
        if (fd >= 0) ::close(fd);
        fd = other;
    }

private:
    int fd;
};

// Said once per file: a full disk must not flood the log.
void ReportOnce(const std::filesystem::path& file, std::string_view why) {
    static std::set<std::string> reported;
    // The set is keyed by path alone, so a later failure of the same file is silent even when its
    // reason differs.
    if (reported.insert(file.string()).second)
        Debug::LogErrorFormat("Cannot write service output to {}: {}", file.string(), why);
}

// The length of the file up to and with its last line break: what a torn last line is cut back to.
off_t WholeLines(int fd, off_t size) {
    if (char last = 0; size == 0 || (::pread(fd, &last, 1, size - 1) == 1 && last == '\n')) return size;
    char buffer[4096];
    // Searches backwards in blocks. With 5000 bytes and the last break at offset 4500, the first
    // block starts at 904, the match is at i = 3597, and the result is 4501.
    for (off_t end = size; end > 0;) {
        const off_t start =
            end > static_cast<off_t>(sizeof buffer) ? end - static_cast<off_t>(sizeof buffer) : 0;
        const ssize_t got = ::pread(fd, buffer, static_cast<size_t>(end - start), start);
        if (got <= 0) return size;  // unreadable: leave it as it is
        for (ssize_t i = got; i > 0; --i) {
            if (buffer[i - 1] == '\n') return start + i;
        }
        end = start;
    }
    // No line break anywhere: the whole content is one torn line.
    return 0;
}

// Writes all of `text` or, failing, none of it: a short write is undone.
bool WriteWhole(int fd, off_t size, std::string_view text, std::string& why) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            // The reason is taken before ftruncate runs, since that call can overwrite errno.
            why = wrote < 0 ? std::strerror(errno) : "the disk took nothing";
            if (done > 0 && ::ftruncate(fd, size) != 0) why += "; a part of the line is left";
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

}  // namespace

std::filesystem::path ServiceOutput::PathOf(std::string_view fileName) {
    const auto& dir = ServiceSettings::Current().saveDir;
    // An empty path is the signal on which Append writes nothing.
    if (dir.empty()) return {};
    return dir / std::filesystem::path(fileName);
}

void ServiceOutput::Append(std::string_view fileName, nlohmann::json record) {
    const std::filesystem::path file = PathOf(fileName);
    if (file.empty()) return;
    // The run and the clocks first and then the record, so the lines read in a stable order.
    nlohmann::ordered_json line = {{"run", ServiceSettings::Current().runId},
                                   {"wall", WallTime()},
                                   {"frame", Runtime::HasCurrent() ? Time::frameCount() : 0},
                                   {"time", Runtime::HasCurrent() ? Time::unscaledTimeAsDouble() : 0.0}};
    // Claims the place after the clocks for "type"; the loop below then assigns it again without
    // moving it.
    if (record.contains("type")) line["type"] = record["type"];
    for (const auto& [key, value] : record.items()) line[key] = value;
    // Invalid UTF-8 is replaced instead of throwing. Line breaks inside texts are escaped, so the
    // only raw one ends the record, which WholeLines relies on.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';

    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // Read access is needed by pread in WholeLines; O_APPEND puts each write at the end.
    const auto open = [&] { return ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644); };
    FileDescriptor fd(open());
    struct stat info {};
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0) return ReportOnce(file, std::strerror(errno));
    off_t size = info.st_size;
    const auto limit = static_cast<off_t>(ServiceSettings::Current().outputFileBytes);
    // An empty file is never rotated, so a record larger than the limit is still written. With a
    // limit of 100 and 90 bytes present, a 10-byte line fits and an 11-byte line rotates.
    if (size > 0 && size + static_cast<off_t>(text.size()) > limit) {
        std::filesystem::rename(file, file.string() + ".1", ec);
        if (ec) return ReportOnce(file, "cannot rotate it: " + ec.message());
        fd.Reset(open());
        if (fd.get() < 0) return ReportOnce(file, std::strerror(errno));
        size = 0;
    }
    // Must come before the write, or the new record would be glued to the torn one.
    if (const off_t whole = WholeLines(fd.get(), size); whole < size) {
        if (::ftruncate(fd.get(), whole) != 0) return ReportOnce(file, "cannot drop a torn last line");
        size = whole;
    }
    if (std::string why; !WriteWhole(fd.get(), size, text, why)) ReportOnce(file, why);
}

}  // namespace engine
