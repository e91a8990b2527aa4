#pragma once

#include <filesystem>
#include <stdexcept>

namespace app {

class SaveFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The folder of a run's save and service output, held for the whole run: it is made if missing, must take
// a file, and is locked, so a second run on the same folder stops at once instead of playing over the
// first one's save. The lock goes with the object, or with the process however it ends.
class SaveFolder {
public:
    // The lock file inside the folder; it holds the number of the process that holds it.
    static constexpr const char* kLockFile = "game.lock";

    // Throws SaveFolderError naming the folder, and the process that holds it when another does.
    explicit SaveFolder(std::filesystem::path dir);
    ~SaveFolder();
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    const std::filesystem::path& path() const { return dir; }

private:
    std::filesystem::path dir;
    int lockFd = -1;
};

}  // namespace app
