#include "engine/prefs/PrefsFile.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sqlite3.h>

#include "engine/core/Debug.h"
#include "engine/prefs/PageScan.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/StoredValue.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Without a declared type the value column keeps whatever storage class we bind: INTEGER, REAL or TEXT.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL CHECK(type IN ('int', 'float', 'string')), value) WITHOUT ROWID";
constexpr const char* kColumns[] = {"key", "type", "value"};

constexpr std::string_view kInt = "int";
constexpr std::string_view kFloat = "float";
constexpr std::string_view kString = "string";

// A log that the commits between two syncs grew past this is cut back to it when it starts over.
constexpr int kJournalSizeLimit = 64 * 4096;
// What a damaged file may be read into memory for its rows; a store holds a few hundred kilobytes.
constexpr std::uintmax_t kMaxSalvageBytes = std::uintmax_t{256} << 20;

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;
using StatementHandle = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// The file exists but is not a store we can use; Open moves it aside, carrying along the rows it could
// still read. Later, at run time, it reaches callers as the PlayerPrefsError it is.
class CorruptStore : public PlayerPrefsError {
public:
    CorruptStore(const std::string& message, std::string why, bool pagesDamaged)
        : PlayerPrefsError(message), cause(std::move(why)), damaged(pagesDamaged) {}
    std::string cause;
    // The file's pages are damaged, so rows may still sit on the sound ones; false for a sound file that
    // is not our store, whose rows may mean something else.
    bool damaged;
    PrefWrites rows;
};

bool IsCorruption(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

[[noreturn]] void Fail(sqlite3* db, int code, const fs::path& path, std::string_view what) {
    std::string cause = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    if (const int systemError = db ? sqlite3_system_errno(db) : 0; systemError != 0) {
        cause += fmt::format(" ({})", std::strerror(systemError));
    }
    std::string message = fmt::format("PlayerPrefs: {} '{}': {}", what, path.string(), cause);
    if (IsCorruption(code)) throw CorruptStore(message, cause, true);
    throw PlayerPrefsError(message);
}

void Exec(sqlite3* db, const char* sql, const fs::path& path, std::string_view what = "cannot set up store") {
    if (const int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr); code != SQLITE_OK) {
        Fail(db, code, path, what);
    }
}

StatementHandle Prepare(sqlite3* db, const char* sql, const fs::path& path) {
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    StatementHandle statement(raw);
    if (code != SQLITE_OK) Fail(db, code, path, "cannot query store");
    return statement;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (!text) return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

// One column of every row a query gives.
std::vector<std::string> QueryColumn(sqlite3* db, const char* sql, int column, const fs::path& path) {
    StatementHandle statement = Prepare(db, sql, path);
    std::vector<std::string> values;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
        values.push_back(ColumnText(statement.get(), column));
    }
    if (code != SQLITE_DONE) Fail(db, code, path, "cannot read store");
    return values;
}

// A stored value of the type its row names (StoredValue::As).
std::optional<PrefValue> Decode(std::string_view type, sqlite3_stmt* statement, int column) {
    StoredValue stored;
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            stored.storage = StoredValue::Storage::Integer;
            stored.integer = sqlite3_column_int64(statement, column);
            break;
        case SQLITE_FLOAT:
            stored.storage = StoredValue::Storage::Real;
            stored.real = sqlite3_column_double(statement, column);
            break;
        case SQLITE_TEXT:
            stored.storage = StoredValue::Storage::Text;
            stored.text = ColumnText(statement, column);
            break;
        case SQLITE_BLOB:
            stored.storage = StoredValue::Storage::Blob;
            break;
        default:
            break;
    }
    return stored.As(type);
}

// Reads the rows in key order from both ends: a damaged page stops a scan, so the rows on either side of
// it still come out. Never throws; it keeps what it got.
void Salvage(sqlite3* db, PrefWrites& rows) {
    for (const char* sql : {"SELECT key, type, value FROM prefs ORDER BY key",
                            "SELECT key, type, value FROM prefs ORDER BY key DESC"}) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
            sqlite3_finalize(raw);
            return;
        }
        const StatementHandle statement(raw);
        while (sqlite3_step(raw) == SQLITE_ROW) {
            std::string key = ColumnText(raw, 0);
            if (rows.keys.contains(key)) break;  // the two scans met
            if (auto value = Decode(ColumnText(raw, 1), raw, 2))
                rows.keys.emplace(std::move(key), std::move(value));
        }
    }
}

// Fails when the file can never hold a store: a missing folder that cannot be made, or something other
// than a regular file in its place. Neither is corruption to move aside.
void CheckPlace(const fs::path& path) {
    if (path.empty()) throw PlayerPrefsError("PlayerPrefs: the store path is empty");
    std::error_code error;
    if (const fs::path folder = path.parent_path(); !folder.empty()) {
        fs::create_directories(folder, error);
        if (error) {
            throw PlayerPrefsError(fmt::format("PlayerPrefs: cannot create folder '{}' for store '{}': {}",
                                               folder.string(), path.string(), error.message()));
        }
    }
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::directory) {
        throw PlayerPrefsError(
            fmt::format("PlayerPrefs: cannot open store '{}': it is a directory", path.string()));
    }
    if (fs::exists(status) && status.type() != fs::file_type::regular) {
        throw PlayerPrefsError(
            fmt::format("PlayerPrefs: cannot open store '{}': it is not a regular file", path.string()));
    }
}

void CheckLayout(sqlite3* db, const fs::path& path) {
    const auto tables =
        QueryColumn(db, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", 0, path);
    if (tables.empty()) {
        Exec(db, kCreateTable, path);
        return;
    }
    const auto columns = QueryColumn(db, "PRAGMA table_info(prefs)", 1, path);
    if (!std::equal(columns.begin(), columns.end(), std::begin(kColumns), std::end(kColumns))) {
        const std::string cause =
            fmt::format("a prefs table of another layout (columns {})", fmt::join(columns, ", "));
        throw CorruptStore(fmt::format("PlayerPrefs: store '{}' holds {}", path.string(), cause), cause,
                           false);
    }
}

// Checks the file and readies it for writes; a damaged one throws CorruptStore with what it still holds.
void CheckStore(sqlite3* db, const fs::path& path) {
    try {
        // A commit in WAL mode is one append to the log, which a killed process can't undo once it
        // returns. With synchronous=NORMAL the commit does not wait for the disk: SyncLog and Checkpoint do
        // that at the moments PlayerPrefs chooses (a power loss costs what came after the last one). No
        // automatic checkpoint, which would sync whenever the log filled.
        const auto mode = QueryColumn(db, "PRAGMA journal_mode = WAL", 0, path);
        if (mode.empty() || mode.front() != "wal") {
            Debug::LogWarningFormat(
                "PlayerPrefs: store '{}' cannot use a write-ahead log; using journal mode '{}'",
                path.string(), mode.empty() ? "" : mode.front());
        }
        Exec(db, "PRAGMA synchronous = NORMAL", path);
        Exec(db, "PRAGMA wal_autocheckpoint = 0", path);
        Exec(db, fmt::format("PRAGMA journal_size_limit = {}", kJournalSizeLimit).c_str(), path);

        const auto check = QueryColumn(db, "PRAGMA integrity_check", 0, path);
        if (check.empty() || check.front() != "ok") {
            const std::string cause =
                fmt::format("failed integrity check: {}", check.empty() ? "no result" : check.front());
            throw CorruptStore(fmt::format("PlayerPrefs: store '{}' {}", path.string(), cause), cause, true);
        }
        CheckLayout(db, path);
    } catch (CorruptStore& corrupt) {
        Salvage(db, corrupt.rows);
        throw;
    }
}

std::string Timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Renames the file and any log or journal beside it: the log may hold the latest commits, so the pair
// goes aside together and can still be opened by hand.
// The rows of a store that is sound, read through SQL; nothing when it can't be read.
PrefWrites ReadAll(const fs::path& path) {
    PrefWrites rows;
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    const DbHandle db(raw);
    if (code == SQLITE_OK) Salvage(db.get(), rows);
    return rows;
}

// The rows of a damaged file read from its pages, for the keys the tree no longer reached.
void AddRowsFromPages(const fs::path& path, PrefWrites& rows) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > kMaxSalvageBytes) return;
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (auto& [key, value] : PageScan::Rows(bytes).keys) rows.keys.try_emplace(key, std::move(value));
}

fs::path CopyPath(const fs::path& path) { return path.string() + ".last-good"; }

// The last good copy (PrefsFile::KeepCopy) and when it was taken, "" when there is none.
struct LastGoodCopy {
    PrefWrites rows;
    std::string taken;
};

LastGoodCopy ReadCopy(const fs::path& path) {
    const fs::path copy = CopyPath(path);
    std::error_code error;
    const auto written = fs::last_write_time(copy, error);
    if (error) return {};
    const std::time_t when = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(written));
    std::tm utc{};
    gmtime_r(&when, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return {ReadAll(copy), text};
}

// A file that the system emptied (a full disk during a rewrite, a sync that never came) is a lost game,
// not a new one; a log beside it can still hold the rows, and SQLite reads them from there.
bool IsEmptied(const fs::path& path) {
    std::error_code error;
    if (!fs::exists(path, error) || fs::file_size(path, error) != 0 || error) return false;
    const fs::path log = path.string() + "-wal";
    return !fs::exists(log, error) || fs::file_size(log, error) == 0;
}

std::string CopyNote(std::size_t fromCopy, const LastGoodCopy& copy) {
    if (copy.taken.empty()) return "there is no last good copy to add rows from";
    return fmt::format("{} more came from the last good copy, taken {}", fromCopy, copy.taken);
}

void MoveAside(const fs::path& path, std::string_view reason, std::size_t salvaged, std::string_view note) {
    const std::string base = path.string() + ".corrupt-" + Timestamp();
    std::string target = base;
    for (int n = 2; fs::exists(target); ++n) target = fmt::format("{}-{}", base, n);

    std::error_code error;
    fs::rename(path, target, error);
    if (error) {
        throw PlayerPrefsError(
            fmt::format("PlayerPrefs: store '{}' is corrupt ({}) and cannot be moved aside: {}",
                        path.string(), reason, error.message()));
    }
    for (const char* suffix : {"-wal", "-journal"}) {
        const fs::path companion = path.string() + suffix;
        if (fs::exists(companion, error)) fs::rename(companion, target + suffix, error);
    }
    fs::remove(path.string() + "-shm", error);  // an index of the log, rebuilt on open
    Debug::LogErrorFormat(
        "PlayerPrefs: store '{}' is corrupt ({}); moved it to '{}' and started a new store with the {} "
        "rows that could still be read ({})",
        path.string(), reason, target, salvaged, note);
}

// Resets the statement on every way out, so a throw never leaves it holding a read lock.
class Step {
public:
    explicit Step(sqlite3_stmt* statement) : statement_(statement) {}
    ~Step() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

    // Lengths were checked against MaxRowBytes when the write was made.
    void BindText(int index, std::string_view text) {
        // A null pointer would bind SQL NULL, which an empty view may carry.
        sqlite3_bind_text(statement_, index, text.data() ? text.data() : "", static_cast<int>(text.size()),
                          SQLITE_STATIC);
    }
    // Binds the value at `index` and its type's name at `index - 1`.
    void BindValue(int index, const PrefValue& value) {
        if (const int* i = std::get_if<int>(&value)) {
            BindText(index - 1, kInt);
            sqlite3_bind_int64(statement_, index, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            BindText(index - 1, kFloat);
            if (std::isnan(*f)) {
                sqlite3_bind_int64(statement_, index, std::bit_cast<std::uint32_t>(*f));
            } else {
                sqlite3_bind_double(statement_, index, *f);
            }
        } else {
            BindText(index - 1, kString);
            BindText(index, std::get<std::string>(value));
        }
    }

    // True when a row came back.
    bool Run(sqlite3* db, const fs::path& path, std::string_view what, std::string_view key) {
        const int code = sqlite3_step(statement_);
        if (code == SQLITE_ROW) return true;
        if (code == SQLITE_DONE) return false;
        Fail(db, code, path, fmt::format("cannot {} key '{}' in store", what, key));
    }

private:
    sqlite3_stmt* statement_;
};

}  // namespace

struct PrefsFile::Connection {
    DbHandle db;  // declared first so the statements are finalized before it closes
    StatementHandle set;
    StatementHandle get;
    StatementHandle has;
    StatementHandle remove;
    StatementHandle removeAll;
    int logPages = 0;  // after the last commit, as the log's hook reports it
};

std::unique_ptr<PrefsFile::Connection> PrefsFile::Connect(const fs::path& path) {
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    DbHandle db(raw);
    if (code != SQLITE_OK) Fail(db.get(), code, path, "cannot open store");
    sqlite3_extended_result_codes(db.get(), 1);
    // Until the file proves sound, closing must not checkpoint a log into it: a corrupt file is kept as
    // it was found.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (sqlite3_db_readonly(db.get(), "main") == 1) {
        throw PlayerPrefsError(
            fmt::format("PlayerPrefs: cannot open store '{}': it is read-only", path.string()));
    }
    sqlite3_busy_timeout(db.get(), 2000);
    CheckStore(db.get(), path);
    // Takes the write lock once, so a store we can read but not write fails here rather than at the first
    // commit.
    Exec(db.get(), "BEGIN IMMEDIATE; COMMIT", path);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    auto connection = std::make_unique<Connection>();
    connection->set =
        Prepare(db.get(), "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", path);
    connection->get = Prepare(db.get(), "SELECT type, value FROM prefs WHERE key = ?1", path);
    connection->has = Prepare(db.get(), "SELECT 1 FROM prefs WHERE key = ?1", path);
    connection->remove = Prepare(db.get(), "DELETE FROM prefs WHERE key = ?1", path);
    connection->removeAll = Prepare(db.get(), "DELETE FROM prefs", path);
    connection->db = std::move(db);
    sqlite3_wal_hook(
        connection->db.get(),
        [](void* pages, sqlite3*, const char*, int count) {
            *static_cast<int*>(pages) = count;
            return SQLITE_OK;
        },
        &connection->logPages);
    return connection;
}

PrefsFile::PrefsFile(const fs::path& file, std::unique_ptr<Connection> opened)
    : path(file), connection(std::move(opened)) {}

PrefsFile::~PrefsFile() = default;

std::unique_ptr<PrefsFile> PrefsFile::Open(const fs::path& path, PrefWrites& salvaged) {
    CheckPlace(path);
    const bool emptied = IsEmptied(path);
    std::unique_ptr<Connection> connection;
    try {
        connection = Connect(path);
    } catch (CorruptStore& corrupt) {
        // What the tree gave first, then what the pages still hold, then the last good copy: each fills
        // only the keys the ones before it lack, so the newest value of a key wins.
        if (corrupt.damaged) AddRowsFromPages(path, corrupt.rows);
        const std::size_t fromFile = corrupt.rows.keys.size();
        LastGoodCopy copy = ReadCopy(path);
        for (auto& [key, value] : copy.rows.keys) corrupt.rows.keys.try_emplace(key, std::move(value));
        MoveAside(path, corrupt.cause, corrupt.rows.keys.size(),
                  CopyNote(corrupt.rows.keys.size() - fromFile, copy));
        connection = Connect(path);
        salvaged = std::move(corrupt.rows);
        return std::unique_ptr<PrefsFile>(new PrefsFile(path, std::move(connection)));
    }
    if (emptied) {
        LastGoodCopy copy = ReadCopy(path);
        Debug::LogErrorFormat(
            "PlayerPrefs: store '{}' was found empty (0 bytes): the game saved in it is lost; {}",
            path.string(),
            copy.taken.empty() ? "there is no last good copy to restore it from"
                               : fmt::format("restored the {} rows of its last good copy, taken {}",
                                             copy.rows.keys.size(), copy.taken));
        salvaged = std::move(copy.rows);
    }
    return std::unique_ptr<PrefsFile>(new PrefsFile(path, std::move(connection)));
}

void PrefsFile::KeepCopy() {
    const fs::path copy = CopyPath(path);
    const fs::path partial = copy.string() + ".partial";
    std::error_code error;
    {
        sqlite3_stmt* raw = nullptr;
        sqlite3_prepare_v2(connection->db.get(), "SELECT count(*) FROM prefs", -1, &raw, nullptr);
        const StatementHandle count(raw);
        if (count && sqlite3_step(count.get()) == SQLITE_ROW && sqlite3_column_int64(count.get(), 0) == 0) {
            // An empty store's copy would restore nothing; an older copy would restore what was deleted.
            fs::remove(copy, error);
            return;
        }
    }
    fs::remove(partial, error);
    const auto fail = [&](std::string_view why) {
        fs::remove(partial, error);
        Debug::LogWarningFormat("PlayerPrefs: no last good copy of store '{}' taken: {}", path.string(), why);
    };
    {
        sqlite3* raw = nullptr;
        const int code =
            sqlite3_open_v2(partial.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        const DbHandle target(raw);
        if (code != SQLITE_OK) return fail(sqlite3_errstr(code));
        // One file written once and renamed into place: no journal, and one sync below.
        sqlite3_exec(target.get(), "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF", nullptr, nullptr,
                     nullptr);
        sqlite3_backup* backup = sqlite3_backup_init(target.get(), "main", connection->db.get(), "main");
        if (!backup) return fail(sqlite3_errmsg(target.get()));
        sqlite3_backup_step(backup, -1);
        if (const int done = sqlite3_backup_finish(backup); done != SQLITE_OK)
            return fail(sqlite3_errstr(done));
        // The copy opens without a log beside it.
        sqlite3_exec(target.get(), "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
    }
    const int fd = ::open(partial.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!synced) return fail(std::strerror(errno));
    fs::rename(partial, copy, error);
    if (error) fail(error.message());
}

void PrefsFile::SyncLog() {
    sqlite3* db = connection->db.get();
    // Commits in WAL mode change only the log; the file changes at a checkpoint, which syncs it itself.
    sqlite3_file* log = nullptr;
    sqlite3_file_control(db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log);
    if (!log || !log->pMethods) return;  // nothing written since the open
    if (const int code = log->pMethods->xSync(log, SQLITE_SYNC_NORMAL); code != SQLITE_OK)
        Fail(db, code, path, "cannot sync the log of store");
}

void PrefsFile::Checkpoint() {
    sqlite3* db = connection->db.get();
    // With synchronous=NORMAL it syncs the log, copies it into the file and syncs that; with no other
    // connection it always completes.
    const int code = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (code != SQLITE_OK) Fail(db, code, path, "cannot checkpoint store");
}

int PrefsFile::LogPages() const { return connection->logPages; }

std::optional<PrefValue> PrefsFile::Read(std::string_view key) {
    sqlite3_stmt* statement = connection->get.get();
    Step step(statement);
    step.BindText(1, key);
    if (!step.Run(connection->db.get(), path, "read", key)) return std::nullopt;
    const std::string type = ColumnText(statement, 0);
    std::optional<PrefValue> value = Decode(type, statement, 1);
    if (!value) {
        Debug::LogWarningFormat(
            "PlayerPrefs: key '{}' in store '{}' holds a malformed {}; reading the default", key,
            path.string(), type);
    }
    return value;
}

bool PrefsFile::Has(std::string_view key) {
    Step step(connection->has.get());
    step.BindText(1, key);
    return step.Run(connection->db.get(), path, "look up", key);
}

void PrefsFile::Commit(const PrefWrites& writes) {
    sqlite3* db = connection->db.get();
    Exec(db, "BEGIN IMMEDIATE", path, "cannot begin a commit to store");
    try {
        if (writes.deleteAll) Step(connection->removeAll.get()).Run(db, path, "delete", "*");
        for (const auto& [key, value] : writes.keys) {
            if (value) {
                Step step(connection->set.get());
                step.BindText(1, key);
                step.BindValue(3, *value);
                step.Run(db, path, "write", key);
            } else {
                Step step(connection->remove.get());
                step.BindText(1, key);
                step.Run(db, path, "delete", key);
            }
        }
        Exec(db, "COMMIT", path, "cannot commit to store");
    } catch (...) {
        // Some failures roll the transaction back by themselves.
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::size_t PrefsFile::MaxRowBytes() const {
    // Room for the record's header and the type's name.
    constexpr std::size_t kRecordOverhead = 64;
    const auto limit =
        static_cast<std::size_t>(std::max(sqlite3_limit(connection->db.get(), SQLITE_LIMIT_LENGTH, -1), 0));
    return limit > kRecordOverhead ? limit - kRecordOverhead : 0;
}

}  // namespace engine
