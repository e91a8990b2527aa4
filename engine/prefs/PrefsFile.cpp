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
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sqlite3.h>

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"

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

// The automatic checkpoint copies the log into the file once it holds this many pages (the default lets
// it reach 4 MB beside a store of a few pages); the log then starts over in place, which costs a commit's
// sync less than growing a truncated log again.
constexpr int kCheckpointPages = 64;
// A log that one large commit grew past this is cut back to it when it starts over.
constexpr int kJournalSizeLimit = kCheckpointPages * 4096;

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
    CorruptStore(const std::string& message, std::string why)
        : PlayerPrefsError(message), cause(std::move(why)) {}
    std::string cause;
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
    if (IsCorruption(code)) throw CorruptStore(message, cause);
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

// A stored value of the type its row names; nothing for one of the right tag but the wrong shape, which
// only an outside edit makes.
std::optional<PrefValue> Decode(std::string_view type, sqlite3_stmt* statement, int column) {
    const int storage = sqlite3_column_type(statement, column);
    if (type == kInt) {
        if (storage != SQLITE_INTEGER) return std::nullopt;
        const std::int64_t stored = sqlite3_column_int64(statement, column);
        if (stored < INT_MIN || stored > INT_MAX) return std::nullopt;
        return static_cast<int>(stored);
    }
    if (type == kFloat) {
        // REAL holds every float exactly except NaN, which SQLite turns into NULL; a NaN keeps its bits
        // as an integer instead.
        if (storage == SQLITE_FLOAT) {
            const double stored = sqlite3_column_double(statement, column);
            if (std::isfinite(stored) && std::fabs(stored) > FLT_MAX) return std::nullopt;
            return static_cast<float>(stored);
        }
        if (storage == SQLITE_INTEGER) {
            const std::int64_t bits = sqlite3_column_int64(statement, column);
            if (bits < 0 || bits > UINT32_MAX) return std::nullopt;
            return std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        }
        return std::nullopt;
    }
    if (type == kString && storage == SQLITE_TEXT) return ColumnText(statement, column);
    return std::nullopt;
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
        throw CorruptStore(fmt::format("PlayerPrefs: store '{}' holds {}", path.string(), cause), cause);
    }
}

// Checks the file and readies it for writes; a damaged one throws CorruptStore with what it still holds.
void CheckStore(sqlite3* db, const fs::path& path) {
    try {
        // A commit in WAL mode is one append to the log; with synchronous=FULL the log is synced before a
        // commit returns, so it survives a killed process and a power loss alike.
        const auto mode = QueryColumn(db, "PRAGMA journal_mode = WAL", 0, path);
        if (mode.empty() || mode.front() != "wal") {
            Debug::LogWarningFormat(
                "PlayerPrefs: store '{}' cannot use a write-ahead log; using journal mode '{}'",
                path.string(), mode.empty() ? "" : mode.front());
        }
        Exec(db, "PRAGMA synchronous = FULL", path);
        Exec(db, fmt::format("PRAGMA wal_autocheckpoint = {}", kCheckpointPages).c_str(), path);
        Exec(db, fmt::format("PRAGMA journal_size_limit = {}", kJournalSizeLimit).c_str(), path);

        const auto check = QueryColumn(db, "PRAGMA integrity_check", 0, path);
        if (check.empty() || check.front() != "ok") {
            const std::string cause =
                fmt::format("failed integrity check: {}", check.empty() ? "no result" : check.front());
            throw CorruptStore(fmt::format("PlayerPrefs: store '{}' {}", path.string(), cause), cause);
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
void MoveAside(const fs::path& path, std::string_view reason, std::size_t salvaged) {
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
        "rows that could still be read",
        path.string(), reason, target, salvaged);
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
    return connection;
}

PrefsFile::PrefsFile(const fs::path& file, std::unique_ptr<Connection> opened)
    : path(file), connection(std::move(opened)) {}

PrefsFile::~PrefsFile() = default;

std::unique_ptr<PrefsFile> PrefsFile::Open(const fs::path& path, PrefWrites& salvaged) {
    CheckPlace(path);
    std::unique_ptr<Connection> connection;
    try {
        connection = Connect(path);
    } catch (CorruptStore& corrupt) {
        MoveAside(path, corrupt.cause, corrupt.rows.keys.size());
        connection = Connect(path);
        salvaged = std::move(corrupt.rows);
    }
    return std::unique_ptr<PrefsFile>(new PrefsFile(path, std::move(connection)));
}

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
