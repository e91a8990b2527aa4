#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Thrown when the store cannot be opened or written, or is used while closed.
class PlayerPrefsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The player's persistent preferences: one row a key, holding an int, a float or a string. Every set is
// committed before it returns, so a process killed at any moment keeps everything set before.
// Main thread only.
class PlayerPrefs {
public:
    // Opens the store file, creating it and its folders if missing. A corrupt file is moved aside to
    // "<file>.corrupt-<UTC time>" with a logged error and an empty store starts in its place. Throws
    // PlayerPrefsError when the file cannot be opened for writing; the store open before stays open.
    static void Open(const std::filesystem::path& file);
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
    // Nothing to do: every set is already on disk. Kept for callers that save at checkpoints.
    static void Save();
};

}  // namespace engine
