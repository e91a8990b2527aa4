#include "engine/prefs/PlayerPrefs.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sqlite3.h>

#include "engine/core/Debug.h"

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

// The file exists but is not a store we can use; Open moves it aside. Later, at run time, it reaches
// callers as the PlayerPrefsError it is.
class CorruptStore : public PlayerPrefsError {
public:
    CorruptStore(const std::string& message, std::string why)
        : PlayerPrefsError(message), cause(std::move(why)) {}
    std::string cause;
};

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;
using StatementHandle = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

struct Store {
    fs::path path;
    DbHandle db;  // declared first so the statements are finalized before it closes
    StatementHandle set;
    StatementHandle get;
    StatementHandle has;
    StatementHandle remove;
    StatementHandle removeAll;
};

std::unique_ptr<Store> g_store;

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

void Exec(sqlite3* db, const char* sql, const fs::path& path) {
    if (const int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr); code != SQLITE_OK) {
        Fail(db, code, path, "cannot set up store");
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

std::unique_ptr<Store> TryOpen(const fs::path& path) {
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

    // A commit in WAL mode is one append to the log; with synchronous=FULL the log is synced before each
    // set returns, so the set survives a killed process and a power loss alike.
    const auto mode = QueryColumn(db.get(), "PRAGMA journal_mode = WAL", 0, path);
    if (mode.empty() || mode.front() != "wal") {
        Debug::LogWarningFormat(
            "PlayerPrefs: store '{}' cannot use a write-ahead log; using journal mode '{}'", path.string(),
            mode.empty() ? "" : mode.front());
    }
    Exec(db.get(), "PRAGMA synchronous = FULL", path);

    const auto check = QueryColumn(db.get(), "PRAGMA integrity_check", 0, path);
    if (check.empty() || check.front() != "ok") {
        const std::string cause =
            fmt::format("failed integrity check: {}", check.empty() ? "no result" : check.front());
        throw CorruptStore(fmt::format("PlayerPrefs: store '{}' {}", path.string(), cause), cause);
    }
    CheckLayout(db.get(), path);
    // Takes the write lock once, so a store we can read but not write fails here rather than at the first
    // set.
    Exec(db.get(), "BEGIN IMMEDIATE; COMMIT", path);

    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    auto store = std::make_unique<Store>();
    store->path = path;
    store->set = Prepare(db.get(), "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", path);
    store->get = Prepare(db.get(), "SELECT type, value FROM prefs WHERE key = ?1", path);
    store->has = Prepare(db.get(), "SELECT 1 FROM prefs WHERE key = ?1", path);
    store->remove = Prepare(db.get(), "DELETE FROM prefs WHERE key = ?1", path);
    store->removeAll = Prepare(db.get(), "DELETE FROM prefs", path);
    store->db = std::move(db);
    return store;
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
void MoveAside(const fs::path& path, std::string_view reason) {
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
        "PlayerPrefs: store '{}' is corrupt ({}); moved it to '{}' and started an empty store", path.string(),
        reason, target);
}

Store& Require() {
    if (!g_store) throw PlayerPrefsError("PlayerPrefs used before Open");
    return *g_store;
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

    void BindText(int index, std::string_view text) {
        if (text.size() > static_cast<std::size_t>(INT_MAX)) {
            throw PlayerPrefsError(
                fmt::format("PlayerPrefs: text of {} bytes is too long to store", text.size()));
        }
        // A null pointer would bind SQL NULL, which an empty view may carry.
        sqlite3_bind_text(statement_, index, text.data() ? text.data() : "", static_cast<int>(text.size()),
                          SQLITE_STATIC);
    }
    void BindInt(int index, std::int64_t value) { sqlite3_bind_int64(statement_, index, value); }
    void BindDouble(int index, double value) { sqlite3_bind_double(statement_, index, value); }

    // True when a row came back.
    bool Run(const Store& store, std::string_view what, std::string_view key) {
        const int code = sqlite3_step(statement_);
        if (code == SQLITE_ROW) return true;
        if (code == SQLITE_DONE) return false;
        Fail(store.db.get(), code, store.path, fmt::format("cannot {} key '{}' in store", what, key));
    }

private:
    sqlite3_stmt* statement_;
};

void Set(std::string_view key, std::string_view type, const auto& bindValue) {
    Store& store = Require();
    Step step(store.set.get());
    step.BindText(1, key);
    step.BindText(2, type);
    bindValue(step);
    step.Run(store, "write", key);
}

// Calls read(statement) when the key holds the type; read returns false for a value of the right type
// tag but the wrong shape, which only an outside edit makes.
bool Get(std::string_view key, std::string_view type, const auto& read) {
    Store& store = Require();
    sqlite3_stmt* statement = store.get.get();
    Step step(statement);
    step.BindText(1, key);
    if (!step.Run(store, "read", key) || ColumnText(statement, 0) != type) return false;
    if (read(statement)) return true;
    Debug::LogWarningFormat("PlayerPrefs: key '{}' in store '{}' holds a malformed {}; reading the default",
                            key, store.path.string(), type);
    return false;
}

}  // namespace

void PlayerPrefs::Open(const std::filesystem::path& file) {
    CheckPlace(file);
    std::unique_ptr<Store> store;
    try {
        store = TryOpen(file);
    } catch (const CorruptStore& corrupt) {
        MoveAside(file, corrupt.cause);
        store = TryOpen(file);
    }
    g_store = std::move(store);
}

void PlayerPrefs::Close() { g_store.reset(); }

bool PlayerPrefs::IsOpen() { return g_store != nullptr; }

const std::filesystem::path& PlayerPrefs::Path() {
    static const std::filesystem::path none;
    return g_store ? g_store->path : none;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Set(key, kInt, [value](Step& step) { step.BindInt(3, value); });
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    int value = defaultValue;
    Get(key, kInt, [&value](sqlite3_stmt* statement) {
        if (sqlite3_column_type(statement, 1) != SQLITE_INTEGER) return false;
        const std::int64_t stored = sqlite3_column_int64(statement, 1);
        if (stored < INT_MIN || stored > INT_MAX) return false;
        value = static_cast<int>(stored);
        return true;
    });
    return value;
}

// REAL holds every float exactly except NaN, which SQLite turns into NULL; a NaN keeps its bits as an
// integer instead.
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Set(key, kFloat, [value](Step& step) {
        if (std::isnan(value)) {
            step.BindInt(3, std::bit_cast<std::uint32_t>(value));
        } else {
            step.BindDouble(3, value);
        }
    });
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    float value = defaultValue;
    Get(key, kFloat, [&value](sqlite3_stmt* statement) {
        switch (sqlite3_column_type(statement, 1)) {
            case SQLITE_FLOAT: {
                const double stored = sqlite3_column_double(statement, 1);
                if (std::isfinite(stored) && std::fabs(stored) > FLT_MAX) return false;
                value = static_cast<float>(stored);
                return true;
            }
            case SQLITE_INTEGER: {
                const std::int64_t bits = sqlite3_column_int64(statement, 1);
                if (bits < 0 || bits > UINT32_MAX) return false;
                value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
                return true;
            }
            default:
                return false;
        }
    });
    return value;
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Set(key, kString, [value](Step& step) { step.BindText(3, value); });
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    std::string value(defaultValue);
    Get(key, kString, [&value](sqlite3_stmt* statement) {
        if (sqlite3_column_type(statement, 1) != SQLITE_TEXT) return false;
        value = ColumnText(statement, 1);
        return true;
    });
    return value;
}

bool PlayerPrefs::HasKey(std::string_view key) {
    Store& store = Require();
    Step step(store.has.get());
    step.BindText(1, key);
    return step.Run(store, "look up", key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store& store = Require();
    Step step(store.remove.get());
    step.BindText(1, key);
    step.Run(store, "delete", key);
}

void PlayerPrefs::DeleteAll() {
    Store& store = Require();
    Step step(store.removeAll.get());
    step.Run(store, "delete", "*");
}

void PlayerPrefs::Save() { Require(); }

}  // namespace engine
