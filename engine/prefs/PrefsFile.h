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
    // error; the rows that could still be read from it come back in `salvaged` for the caller to commit.
    static std::unique_ptr<PrefsFile> Open(const std::filesystem::path& path, PrefWrites& salvaged);
    ~PrefsFile();
    PrefsFile(const PrefsFile&) = delete;
    PrefsFile& operator=(const PrefsFile&) = delete;

    const std::filesystem::path& Path() const { return path; }

    // Missing keys, and values a hand edit made malformed (logged), read as nothing.
    std::optional<PrefValue> Read(std::string_view key);
    bool Has(std::string_view key);

    // All of it or, when it throws, none of it: the file is left as it was.
    void Commit(const PrefWrites& writes);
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
