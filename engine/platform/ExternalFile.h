#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

class ExternalFileError : public std::runtime_error {
public:
    ExternalFileError(const std::string& message, bool missing)
        : std::runtime_error(message), isMissing(missing) {}
    // The file does not exist (callers where absence is normal treat it apart from a bad file).
    bool missing() const { return isMissing; }

private:
    bool isMissing;
};

// Reads a file that comes from outside the program (settings, remote values, data assets, input
// scripts, caches). Only regular files, and only up to a size limit: a device or a pipe named by a
// setting would otherwise be read forever.
class ExternalFile {
public:
    static constexpr std::size_t kMaxBytes = std::size_t{32} << 20;

    // The whole content; throws ExternalFileError, its message naming the file and what is wrong.
    static std::string Read(const std::filesystem::path& file, std::size_t maxBytes = kMaxBytes);
};

}  // namespace engine
