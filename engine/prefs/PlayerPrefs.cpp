#include "engine/prefs/PlayerPrefs.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/platform/WallClock.h"
#include "engine/prefs/PrefsFile.h"

namespace engine {
namespace {

std::unique_ptr<PrefsFile> g_file;
PrefWrites g_pending;
bool g_commitFailing = false;  // logged; quiet until a commit succeeds again
bool g_syncFailing = false;    // the same for syncs

// Commits reach the disk at most once a second of wall time, and at once on Save, pause, focus loss and
// close: a killed process loses nothing committed, a power loss at most the last second. Every sync falls
// in such a moment, SQLite's own included: its checkpoints are taken there, and the log's header, which it
// syncs when the log starts over, is written by the moment's commit or by the first commit after the open.
constexpr std::int64_t kSyncInterval = WallClock::TicksPerSecond;
// A longer log is copied into the file at the next moment that commits: 256 KB of page images.
constexpr int kCheckpointPages = 64;
bool g_unsynced = false;      // commits since the last sync
bool g_logStarts = true;      // the next commit starts the log over
std::int64_t g_lastSync = 0;  // wall-clock ticks

// What the file was found to hold for a key. The file changes only through this process's commits, which
// bring the entries of the keys they write up to date, so a value the game reads every frame costs the
// file one read rather than one a frame.
struct Known {
    std::optional<bool> present;                    // a row exists (HasKey)
    std::optional<std::optional<PrefValue>> value;  // what Read gave (a malformed row reads as nothing)
};
struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};
std::unordered_map<std::string, Known, KeyHash, std::equal_to<>> g_known;

Known& KnownOf(std::string_view key) {
    if (auto it = g_known.find(key); it != g_known.end()) return it->second;
    return g_known.emplace(std::string(key), Known{}).first->second;
}

void Remember(const PrefWrites& committed) {
    if (committed.deleteAll) g_known.clear();
    for (const auto& [key, value] : committed.keys) {
        Known& known = KnownOf(key);
        known.present = value.has_value();
        known.value = value;
    }
}

PrefsFile& Require() {
    if (!g_file) throw PlayerPrefsError("PlayerPrefs used before Open");
    return *g_file;
}

void ReportSyncFailure(const PlayerPrefsError& error) {
    if (!g_syncFailing) Debug::LogErrorFormat("{}; retrying at the next sync", error.what());
    g_syncFailing = true;
}

void SyncNow() {
    // While the disk refuses commits the sync would fail the same way; it waits with them.
    if (!g_file || !g_unsynced || g_commitFailing) return;
    try {
        g_file->SyncLog();
    } catch (const PlayerPrefsError& error) {
        ReportSyncFailure(error);
        return;
    }
    g_syncFailing = false;
    g_unsynced = false;
    g_lastSync = WallClock::UtcNowTicks();
}

// A clock set back counts as a second gone by, so the sync never waits on it.
bool SyncDue() {
    if (!g_unsynced && g_pending.Empty()) return false;
    const std::int64_t now = WallClock::UtcNowTicks();
    return now - g_lastSync >= kSyncInterval || now < g_lastSync;
}

// False when the writes stay pending for the next commit.
bool CommitPending() {
    if (!g_file || g_pending.Empty()) return true;
    try {
        g_file->Commit(g_pending);
        Remember(g_pending);
        g_unsynced = true;
    } catch (const PlayerPrefsError& error) {
        if (!g_commitFailing) {
            Debug::LogErrorFormat("{}; keeping the writes of {} keys and retrying at every commit",
                                  error.what(), g_pending.keys.size());
        }
        g_commitFailing = true;
        return false;
    }
    if (g_commitFailing) {
        Debug::LogWarningFormat("PlayerPrefs: store '{}' commits again; the writes kept meanwhile are saved",
                                g_file->Path().string());
    }
    g_commitFailing = false;
    g_pending = {};
    if (g_logStarts) {
        // SQLite synced the new log's header before this commit's pages: the same moment syncs them.
        g_logStarts = false;
        SyncNow();
    }
    return true;
}

// A moment to sync at: what is pending is committed and every commit made durable. A long log is
// checkpointed first, so the commit after it, which starts the log over, syncs in this moment too.
void CommitAndSyncNow() {
    if (g_file && !g_pending.Empty() && !g_commitFailing && g_file->LogPages() > kCheckpointPages) {
        try {
            g_file->Checkpoint();
            g_logStarts = true;
        } catch (const PlayerPrefsError& error) {
            ReportSyncFailure(error);
        }
    }
    CommitPending();
    SyncNow();
}

void Set(std::string_view key, PrefValue value) {
    const PrefsFile& file = Require();
    const std::string* text = std::get_if<std::string>(&value);
    const std::size_t bytes = key.size() + (text ? text->size() : 0);
    if (bytes > file.MaxRowBytes()) {
        // Caught here rather than at the commit, where it would fail every commit after it.
        throw PlayerPrefsError(fmt::format(
            "PlayerPrefs: key '{}' with its value is {} bytes, too long to store", key.substr(0, 64), bytes));
    }
    if (auto it = g_pending.keys.find(key); it != g_pending.keys.end()) {
        it->second = std::move(value);
    } else {
        g_pending.keys.emplace(std::string(key), std::move(value));
    }
}

// What a key holds, pending writes first.
std::optional<PrefValue> Lookup(std::string_view key) {
    PrefsFile& file = Require();
    if (auto it = g_pending.keys.find(key); it != g_pending.keys.end()) return it->second;
    if (g_pending.deleteAll) return std::nullopt;
    Known& known = KnownOf(key);
    if (!known.value) known.value = file.Read(key);
    return *known.value;
}

template <typename T>
T Get(std::string_view key, T defaultValue) {
    const std::optional<PrefValue> value = Lookup(key);
    if (const T* held = value ? std::get_if<T>(&*value) : nullptr) return *held;
    return defaultValue;
}

}  // namespace

void PlayerPrefs::Open(const std::filesystem::path& file) {
    CommitPending();
    PrefWrites salvaged;
    std::unique_ptr<PrefsFile> opened = PrefsFile::Open(file, salvaged);
    Close();
    g_file = std::move(opened);
    g_known.clear();
    g_pending = std::move(salvaged);
    g_lastSync = WallClock::UtcNowTicks();
    g_logStarts = true;
    // The file just proved sound, and what was salvaged into it is committed: a safe moment for the copy
    // a later open falls back on.
    if (CommitPending()) g_file->KeepCopy();
}

void PlayerPrefs::Close() {
    if (!g_file) return;
    CommitAndSyncNow();
    if (!g_pending.Empty()) {
        Debug::LogErrorFormat(
            "PlayerPrefs: closing store '{}' without the writes of {} keys, which could not "
            "be committed",
            g_file->Path().string(), g_pending.keys.size());
    }
    g_file.reset();
    g_known.clear();
    g_pending = {};
    g_commitFailing = false;
    g_syncFailing = false;
    g_unsynced = false;
}

bool PlayerPrefs::IsOpen() { return g_file != nullptr; }

const std::filesystem::path& PlayerPrefs::Path() {
    static const std::filesystem::path none;
    return g_file ? g_file->Path() : none;
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Set(key, value); }

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Get(key, defaultValue); }

void PlayerPrefs::SetFloat(std::string_view key, float value) { Set(key, value); }

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Get(key, defaultValue); }

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Get(key, std::string(defaultValue));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    PrefsFile& file = Require();
    if (auto it = g_pending.keys.find(key); it != g_pending.keys.end()) return it->second.has_value();
    if (g_pending.deleteAll) return false;
    Known& known = KnownOf(key);
    if (!known.present) known.present = file.Has(key);
    return *known.present;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Require();
    if (auto it = g_pending.keys.find(key); it != g_pending.keys.end()) {
        it->second.reset();
    } else {
        g_pending.keys.emplace(std::string(key), std::nullopt);
    }
}

void PlayerPrefs::DeleteAll() {
    Require();
    g_pending.keys.clear();
    g_pending.deleteAll = true;
}

void PlayerPrefs::Save() {
    Require();
    CommitAndSyncNow();
}

void PlayerPrefs::CommitFrame() {
    if (SyncDue()) {
        CommitAndSyncNow();
    } else {
        CommitPending();
    }
}

void PlayerPrefs::CommitAndSync() { CommitAndSyncNow(); }

}  // namespace engine
