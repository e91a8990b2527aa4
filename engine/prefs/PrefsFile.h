#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PrefValue = std::variant<int, float, std::string>;

// The writes waiting for a commit, as the final state of each key; a key without a value was deleted.
struct PrefWrites {
    bool deleteAll = false;  // applies before `keys`
    std::map<std::string, std::optional<PrefValue>, std::less<>> keys;

    bool Empty() const { return !deleteAll && keys.empty(); }
};

// The SQLite file behind PlayerPrefs: opening it (salvaging a damaged one), reading a key, and writing a
// batch of writes as one transaction. Failures throw PlayerPrefsError naming the file.
class PrefsFile {
public:
    // Opens the file, creating it and its folders if missing. A damaged file is moved aside with a logged
    // error; the rows that could still be read from it (through its tree, then from its pages, then from
    // its last good copy) come back in `salvaged` for the caller to commit. A file found empty is reported
    // as a lost game, and its last good copy's rows come back the same way.
    static std::unique_ptr<PrefsFile> Open(const std::filesystem::path& path, PrefWrites& salvaged);
    ~PrefsFile();
    PrefsFile(const PrefsFile&) = delete;
    PrefsFile& operator=(const PrefsFile&) = delete;

    const std::filesystem::path& Path() const { return path; }

    // Missing keys, and values a hand edit made malformed (logged), read as nothing.
    std::optional<PrefValue> Read(std::string_view key);
    bool Has(std::string_view key);

    // All of it or, when it throws, none of it: the file is left as it was. A commit survives a killed
    // process at once, and a power loss once SyncLog has run after it. The first commit after the open
    // and after a checkpoint starts the log over, and SQLite syncs the new log's header.
    void Commit(const PrefWrites& writes);
    // Makes every commit so far durable on the disk. Throws PlayerPrefsError naming the file.
    void SyncLog();
    // Copies the log into the file, syncing both, so the next commit starts the log over.
    void Checkpoint();
    // Pages in the log after the last commit.
    int LogPages() const;
    // Copies the store to "<file>.last-good", which a later Open falls back on for the rows a damaged or
    // emptied file lost; an empty store removes the copy instead. A copy that can't be made is logged;
    // it never throws.
    void KeepCopy();
    // The longest key plus text value a row can take.
    std::size_t MaxRowBytes() const;

private:
    struct Connection;
    PrefsFile(const std::filesystem::path& file, std::unique_ptr<Connection> opened);
    static std::unique_ptr<Connection> Connect(const std::filesystem::path& path);

    std::filesystem::path path;
    std::unique_ptr<Connection> connection;
};

}  // namespace engine
