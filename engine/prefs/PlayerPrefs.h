#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Thrown when the store cannot be opened or read, or is used while closed. Failed writes never throw:
// they are logged and retried.
class PlayerPrefsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The player's persistent preferences: one row a key, holding an int, a float or a string. Reads see
// every write at once; the writes of a frame are committed together at its end, in one transaction, so a
// process killed at any moment loses at most the frame under way and never half of one. The commits reach
// the disk at most once a second of wall time, and at once on Save, pause, focus loss and Close, so a
// power loss costs at most the last second. A commit that fails (a full disk) is logged once and retried
// at the next, keeping every write. Main thread only.
class PlayerPrefs {
public:
    // Opens the store file, creating it and its folders if missing, after committing the store open
    // before. A corrupt file is moved aside to "<file>.corrupt-<UTC time>" with a logged error and the
    // rows it still holds (from its pages, and from the last good copy "<file>.last-good" that each open
    // takes) are carried into a new store in its place; a file found empty is reported as a lost game and
    // refilled from that copy. Throws PlayerPrefsError when the file cannot be opened for writing; the
    // store open before stays open.
    static void Open(const std::filesystem::path& file);
    // Commits what is pending, then closes.
    static void Close();
    static bool IsOpen();
    // The open store's file; empty while closed.
    static const std::filesystem::path& Path();

    // Reading a key that is missing, or that holds another type, gives the default.
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Commits now rather than at the end of the frame, and syncs the disk.
    static void Save();

private:
    friend class Runtime;
    // The store-commit phase of the frame, and the runtime's teardown; nothing while closed.
    static void CommitFrame();
    // On pause and on focus loss, after which the process may be ended without warning.
    static void CommitAndSync();
};

}  // namespace engine
