/*
 * Tests the preference store on real files: values and types, opening, damaged files, killed
 * processes, syncs and a full disk. PlayerPrefs is one store per process behind static calls, so
 * the fixture opens it in a fresh folder before each test and closes it afterwards. Holds checks
 * what the store itself reads back, pending writes included, while Committed reads the file
 * through a second connection and so shows only what was committed. A write becomes durable
 * through a frame of the Runtime, through Save, or by closing or switching the store, and the
 * tests use each of these on purpose.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <climits>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "FullDisk.h"
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/WallClock.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// ---- helpers -------------------------------------------------------------------------------------------

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable buffer, and `pattern`
        // holds the final name only after the call.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempFolder() {
        // With an error code remove_all reports failure without throwing; an exception leaving a
        // destructor would end the program.
        std::error_code error;
        fs::remove_all(path_, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Collects the errors logged while it lives and drops messages of other levels. The sink it
// installs holds `this`, which is why it can't be copied, and nested captures must end in reverse
// order for the right sink to come back.
class LogCapture {
public:
    LogCapture() {
        previous_ = Debug::SetSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) errors.emplace_back(text);
        });
    }
    // Puts the earlier sink back before `errors` is destroyed, so no later message is written into
    // a dead object.
    ~LogCapture() { Debug::SetSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> errors;

private:
    Debug::Sink previous_;
};

// Binary mode keeps every byte as it is. A file that can't be opened reads as empty, so callers
// that patch the bytes check the size or the pattern first.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncating matters when the new content is shorter than the old: no tail of the former file may
// remain. The stream closes on return, so the bytes are in the file before a store opens it.
void WriteBytes(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Compares file names only and doesn't look into subfolders.
std::vector<fs::path> FilesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
    }
    return found;
}

// What another process would read from the file now: the committed rows only, as text.
std::optional<std::string> Committed(const fs::path& store, const std::string& key) {
    sqlite3* db = nullptr;
    std::optional<std::string> value;
    // A file that can't be opened gives nullopt, just as an absent key does.
    if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT CAST(value AS TEXT) FROM prefs WHERE key = ?1", -1, &statement,
                           nullptr);
        // The length is passed because a key may hold NUL bytes. SQLITE_STATIC makes no copy,
        // which works because `key` outlives the statement.
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (sqlite3_step(statement) == SQLITE_ROW) {
            value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        // The statement has to be finalized before the close, since sqlite3_close refuses while
        // one is left.
        sqlite3_finalize(statement);
    }
    // Runs after a failed open too: SQLite usually hands out a handle even then, and closing a
    // null one does nothing.
    sqlite3_close(db);
    return value;
}

// Names the instances of a parameterized suite after their case. Google Test accepts only letters,
// digits and underscores here, and each name must be unique within its suite.
template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& param) {
    return param.param.name;
}

using Value = std::variant<int, float, std::string>;
// The order must match the alternatives of Value, because TypeOf casts the variant's index: a
// float has index 1, and Type::Float is 1.
enum class Type { Int, Float, String };
constexpr Type kTypes[] = {Type::Int, Type::Float, Type::String};

Type TypeOf(const Value& value) { return static_cast<Type>(value.index()); }

// A default that no case stores, so a read that falls back cannot pass for a stored value.
Value Missing(Type type) {
    switch (type) {
        case Type::Int:
            return 424242;
        case Type::Float:
            return -12345.5f;
        case Type::String:
            return "<missing>"s;
    }
    return {};
}

void Store(std::string_view key, const Value& value) {
    switch (TypeOf(value)) {
        case Type::Int:
            PlayerPrefs::SetInt(key, std::get<int>(value));
            break;
        case Type::Float:
            PlayerPrefs::SetFloat(key, std::get<float>(value));
            break;
        case Type::String:
            PlayerPrefs::SetString(key, std::get<std::string>(value));
            break;
    }
}

// `type` may differ from the type that was stored. Getting the fallback back then means the store
// found no value of the type asked for.
Value Load(std::string_view key, Type type) {
    const Value fallback = Missing(type);
    switch (type) {
        case Type::Int:
            return PlayerPrefs::GetInt(key, std::get<int>(fallback));
        case Type::Float:
            return PlayerPrefs::GetFloat(key, std::get<float>(fallback));
        case Type::String:
            return PlayerPrefs::GetString(key, std::get<std::string>(fallback));
    }
    return {};
}

// Floats compare by bits: -0 is not 0 and a NaN must come back as the same NaN.
bool Same(const Value& a, const Value& b) {
    // Int 0 and float 0 are different values here.
    if (a.index() != b.index()) return false;
    if (TypeOf(a) == Type::Float) {
        return std::bit_cast<std::uint32_t>(std::get<float>(a)) ==
               std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

// Floats are shown with their bits, because NaNs with different payloads can print alike. Strings
// are cut at 40 bytes, because one case stores a whole mebibyte.
std::string Describe(const Value& value) {
    switch (TypeOf(value)) {
        case Type::Int:
            return "int " + std::to_string(std::get<int>(value));
        case Type::Float: {
            const float f = std::get<float>(value);
            return "float " + std::to_string(f) + " (bits " +
                   std::to_string(std::bit_cast<std::uint32_t>(f)) + ")";
        }
        case Type::String: {
            const auto& s = std::get<std::string>(value);
            return "string of " + std::to_string(s.size()) + " bytes \"" + s.substr(0, 40) + "\"";
        }
    }
    return {};
}

// Checks the key holds exactly this value, and reads as the default under the other two types.
::testing::AssertionResult Holds(std::string_view key, const Value& expected) {
    // Asked first, because a missing key and a value of another type both read as the default.
    if (!PlayerPrefs::HasKey(key)) return ::testing::AssertionFailure() << "key is missing";
    for (const Type type : kTypes) {
        const Value got = Load(key, type);
        // For a stored int 5, GetInt must give 5, GetFloat -12345.5 and GetString "<missing>". A
        // store that converted between types would fail on one of the last two.
        const Value want = type == TypeOf(expected) ? expected : Missing(type);
        if (!Same(got, want)) {
            return ::testing::AssertionFailure()
                   << "read " << Describe(got) << ", expected " << Describe(want);
        }
    }
    return ::testing::AssertionSuccess();
}

// The folder is a member, so it is created before SetUp and removed after TearDown, when the store
// no longer has files open in it.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::Open(StorePath()); }
    void TearDown() override { PlayerPrefs::Close(); }

    fs::path StorePath() const { return folder_.path() / "prefs.db"; }
    const fs::path& Folder() const { return folder_.path(); }
    // Closing first makes the reads that follow come from the file and not from anything the
    // earlier session held in memory. The close also commits, so tests need no Save before it.
    void Reopen() {
        PlayerPrefs::Close();
        PlayerPrefs::Open(StorePath());
    }

private:
    TempFolder folder_;
};

// ---- values --------------------------------------------------------------------------------------------

struct RoundTripCase {
    const char* name;
    // A std::string and not a C string, so that a key can carry NUL bytes.
    std::string key;
    Value value;
};

class PlayerPrefsRoundTrip : public PlayerPrefsTest, public ::testing::WithParamInterface<RoundTripCase> {};

// The first check may be answered from memory, while the second one proves that the type and every
// bit survived the file.
TEST_P(PlayerPrefsRoundTrip, ReadsBackExactlyBeforeAndAfterReopen) {
    const RoundTripCase& c = GetParam();
    Store(c.key, c.value);
    EXPECT_TRUE(Holds(c.key, c.value));
    Reopen();
    EXPECT_TRUE(Holds(c.key, c.value));
}

// The float cases are those that a trip through text or arithmetic tends to change. 0xFFC01234 is
// a NaN with its sign bit set and a payload of 0x1234 below the quiet bit. "42" must stay a
// string, and the s suffix keeps the bytes after a NUL, where a plain literal would be cut.
INSTANTIATE_TEST_SUITE_P(
    Values, PlayerPrefsRoundTrip,
    ::testing::Values(
        RoundTripCase{"IntZero", "k", 0}, RoundTripCase{"IntMinusOne", "k", -1},
        RoundTripCase{"IntMax", "k", INT_MAX}, RoundTripCase{"IntMin", "k", INT_MIN},
        RoundTripCase{"FloatZero", "k", 0.f}, RoundTripCase{"FloatNegativeZero", "k", -0.f},
        RoundTripCase{"FloatTenth", "k", 0.1f}, RoundTripCase{"FloatThird", "k", -1.f / 3.f},
        RoundTripCase{"FloatMax", "k", std::numeric_limits<float>::max()},
        RoundTripCase{"FloatLowest", "k", std::numeric_limits<float>::lowest()},
        RoundTripCase{"FloatSmallestNormal", "k", std::numeric_limits<float>::min()},
        RoundTripCase{"FloatSubnormal", "k", std::numeric_limits<float>::denorm_min()},
        RoundTripCase{"FloatNegativeSubnormal", "k", -std::numeric_limits<float>::denorm_min() * 3.f},
        RoundTripCase{"FloatInfinity", "k", std::numeric_limits<float>::infinity()},
        RoundTripCase{"FloatNegativeInfinity", "k", -std::numeric_limits<float>::infinity()},
        RoundTripCase{"FloatQuietNaN", "k", std::numeric_limits<float>::quiet_NaN()},
        RoundTripCase{"FloatNaNWithSignAndPayload", "k", std::bit_cast<float>(0xFFC01234u)},
        RoundTripCase{"StringEmpty", "k", ""s}, RoundTripCase{"StringAscii", "k", "Player One"s},
        RoundTripCase{"StringUnicode", "k", "h\u00e9llo \u4e16\u754c \U0001F3AE"s},
        RoundTripCase{"StringEmbeddedNul", "k", "a\0b\0"s}, RoundTripCase{"StringOnlyNul", "k", "\0"s},
        RoundTripCase{"StringLooksLikeANumber", "k", "42"s},
        RoundTripCase{"StringLarge", "k", std::string(1 << 20, 'x')}, RoundTripCase{"KeyEmpty", "", 7},
        RoundTripCase{"KeyUnicode", "\u00e9t\u00e9 \U0001F3AE", 7},
        RoundTripCase{"KeyEmbeddedNul", "a\0b"s, 7}, RoundTripCase{"KeyWithQuotes", "it's \"quoted\"", 7},
        RoundTripCase{"KeyLikeSql", "k'); DROP TABLE prefs; --", 7},
        RoundTripCase{"KeyLong", std::string(10000, 'k'), 7}),
    CaseName<RoundTripCase>);

// The keys differ by case, by a trailing space or only behind a NUL. Comparing them as C strings
// would make "a", "a\0", "a\0b" and "a\0c" one key, and deleting one would take the others along.
TEST_F(PlayerPrefsTest, KeysDifferingInAnyByteAreSeparate) {
    const std::string keys[] = {"a", "A", "a ", "a\0"s, "a\0b"s, "a\0c"s, ""};
    // Each key stores its own index, so two keys that were mixed up show as a wrong number.
    for (int i = 0; i < static_cast<int>(std::size(keys)); ++i) PlayerPrefs::SetInt(keys[i], i);
    PlayerPrefs::DeleteKey("a\0b"s);
    for (int i = 0; i < static_cast<int>(std::size(keys)); ++i) {
        SCOPED_TRACE(i);
        if (keys[i] == "a\0b"s) {
            EXPECT_FALSE(PlayerPrefs::HasKey(keys[i]));
        } else {
            EXPECT_TRUE(Holds(keys[i], i));
        }
    }
}

// A default string_view has a null data pointer, and SQLite binds a null text pointer as NULL
// instead of as an empty string. The store has to keep the two apart.
TEST_F(PlayerPrefsTest, EmptyViewsStoreAnEmptyKeyAndValue) {
    PlayerPrefs::SetString(std::string_view{}, std::string_view{});
    EXPECT_TRUE(Holds("", ""s));
}

// Sample and OtherSample differ for every type, so a first value that wasn't replaced can't pass
// for the second, not even when both writes have the same type.
Value Sample(Type type) {
    switch (type) {
        case Type::Int:
            return 17;
        case Type::Float:
            return 2.5f;
        case Type::String:
            return "seventeen"s;
    }
    return {};
}

Value OtherSample(Type type) {
    switch (type) {
        case Type::Int:
            return -3;
        case Type::Float:
            return -0.75f;
        case Type::String:
            return "other"s;
    }
    return {};
}

// Goes through all nine pairs of types, each under a key of its own: an int replaced by a string
// is kept under "slot02".
TEST_F(PlayerPrefsTest, SettingAnotherTypeReplacesTheValue) {
    for (const Type from : kTypes) {
        for (const Type to : kTypes) {
            SCOPED_TRACE(Describe(Sample(from)) + " then " + Describe(OtherSample(to)));
            const std::string key =
                "slot" + std::to_string(static_cast<int>(from)) + std::to_string(static_cast<int>(to));
            Store(key, Sample(from));
            Store(key, OtherSample(to));
            EXPECT_TRUE(Holds(key, OtherSample(to)));
        }
    }
    // The second pass shows that the file too holds one value per key, with the type written last.
    Reopen();
    for (const Type from : kTypes) {
        for (const Type to : kTypes) {
            const std::string key =
                "slot" + std::to_string(static_cast<int>(from)) + std::to_string(static_cast<int>(to));
            EXPECT_TRUE(Holds(key, OtherSample(to))) << key << " after reopen";
        }
    }
}

TEST_F(PlayerPrefsTest, MissingKeysReadAsTheDefault) {
    EXPECT_FALSE(PlayerPrefs::HasKey("nothing"));
    // Without a default argument the getters fall back on zero or the empty string; the loop below
    // covers defaults given by the caller.
    EXPECT_EQ(PlayerPrefs::GetInt("nothing"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("nothing"), 0.f);
    EXPECT_EQ(PlayerPrefs::GetString("nothing"), "");
    for (const Type type : kTypes) EXPECT_TRUE(Same(Load("nothing", type), Missing(type)));
}

TEST_F(PlayerPrefsTest, DeleteKeyRemovesOnlyThatKeyAndDeleteAllEmptiesTheStore) {
    PlayerPrefs::SetInt("coins", 10);
    PlayerPrefs::SetFloat("volume", 0.5f);
    PlayerPrefs::SetString("name", "Ada");

    PlayerPrefs::DeleteKey("volume");
    // Deleting a key that doesn't exist must do nothing: no exception, and no harm to its
    // neighbours.
    PlayerPrefs::DeleteKey("never-set");
    EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
    EXPECT_TRUE(Same(Load("volume", Type::Float), Missing(Type::Float)));
    EXPECT_TRUE(Holds("coins", 10));
    EXPECT_TRUE(Holds("name", "Ada"s));

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));

    PlayerPrefs::SetInt("coins", 11);  // still usable afterwards
    // The close commits the DeleteAll together with the new value, so neither may undo the other
    // in the file.
    Reopen();
    EXPECT_TRUE(Holds("coins", 11));
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
}

TEST_F(PlayerPrefsTest, SaveCommitsAtOnce) {
    PlayerPrefs::SetInt("coins", 5);
    // The write is visible to this process but still pending, so a second connection finds no row.
    EXPECT_EQ(Committed(StorePath(), "coins"), std::nullopt);
    PlayerPrefs::Save();
    // The value comes back as text because Committed casts it in its query.
    EXPECT_EQ(Committed(StorePath(), "coins"), "5");
    EXPECT_TRUE(Holds("coins", 5));
}

TEST_F(PlayerPrefsTest, ReadsSeeWritesBeforeTheyCommitAndTheCommitMatchesThem) {
    PlayerPrefs::SetInt("coins", 10);
    PlayerPrefs::SetString("name", "Ada");
    PlayerPrefs::SetInt("level", 3);
    PlayerPrefs::Save();

    // From here to the Reopen nothing is saved. The pending DeleteAll must hide the committed rows
    // but not the writes that come after it, so the order of the operations has to be kept.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("coins", 11);
    PlayerPrefs::SetString("coins", "eleven");  // the last write of a frame wins, type and all
    PlayerPrefs::SetInt("gems", 1);
    PlayerPrefs::DeleteKey("gems");
    // Run twice: once on pending changes over the committed rows, and once on what the close wrote
    // to the file. Both must give the same answers.
    const auto expect = [] {
        EXPECT_TRUE(Holds("coins", "eleven"s));
        EXPECT_FALSE(PlayerPrefs::HasKey("name")) << "deleted by DeleteAll";
        EXPECT_FALSE(PlayerPrefs::HasKey("level")) << "deleted by DeleteAll";
        EXPECT_FALSE(PlayerPrefs::HasKey("gems"));
        EXPECT_EQ(PlayerPrefs::GetInt("gems", -1), -1);
    };
    expect();
    EXPECT_EQ(Committed(StorePath(), "name"), "Ada") << "nothing is written before the commit";
    Reopen();
    expect();
}

// Committed values are remembered once read; each commit must bring what was remembered up to date.
TEST_F(PlayerPrefsTest, ReadsAfterEachCommitSeeWhatItCommitted) {
    // Each step saves first and then reads, and those reads are in turn what the store may
    // remember when the next step commits.
    const auto commitAndCheck = [](const char* step, bool has, int coins) {
        PlayerPrefs::Save();
        EXPECT_EQ(PlayerPrefs::HasKey("coins"), has) << step;
        EXPECT_EQ(PlayerPrefs::GetInt("coins", -1), coins) << step;
        EXPECT_EQ(PlayerPrefs::GetString("coins", "none"), "none") << step << ": an int is not a text";
    };
    // Reads the key while it doesn't exist, so that the next commit has to replace a remembered
    // absence and not only a remembered value.
    commitAndCheck("missing", false, -1);
    PlayerPrefs::SetInt("coins", 10);
    commitAndCheck("set", true, 10);
    PlayerPrefs::SetInt("coins", 11);
    commitAndCheck("set again", true, 11);
    PlayerPrefs::DeleteKey("coins");
    commitAndCheck("deleted", false, -1);
    PlayerPrefs::SetInt("coins", 12);
    commitAndCheck("set after delete", true, 12);
    // No key is named here, so a store that refreshed only the keys written one by one would still
    // answer 12.
    PlayerPrefs::DeleteAll();
    commitAndCheck("all deleted", false, -1);
}

TEST_F(PlayerPrefsTest, TheLogStaysNearTheSizeOfAFewCommits) {
    // Each commit rewrites the table's one leaf page: with SQLite's default checkpoint, at 1,000 pages, the
    // log would grow by a page a commit, to over a megabyte here.
    const fs::path log = StorePath().string() + "-wal";
    std::uintmax_t largest = 0;
    for (int commit = 0; commit < 300; ++commit) {
        // Twelve values of 200 bytes are 2,400 bytes, which fit in one page of 4,096. The letter
        // changes with every commit, so no commit finds its values unchanged.
        for (int slot = 0; slot < 12; ++slot)
            PlayerPrefs::SetString("pile-" + std::to_string(slot), std::string(200, 'a' + commit % 26));
        PlayerPrefs::Save();
        // Measured after every commit, because the log can shrink or start over and its final size
        // alone would hide a peak.
        largest = std::max(largest, fs::file_size(log));
    }
    // 80 pages are 327,680 bytes, whereas a page for each of the 300 commits would come to
    // 1,228,800.
    EXPECT_LE(largest, 80u * 4096u);
}

// Writes from OnDestroy, which runs during teardown, after the last frame has made its commit.
class SavesOnDestroy : public Component {
protected:
    void OnDestroy() override { PlayerPrefs::SetInt("saved on destroy", 1); }
};

TEST_F(PlayerPrefsTest, TheRuntimesTeardownCommitsWhatDestroyHooksWrote) {
    {
        // The block ends the Runtime before the check. The store stays open until TearDown, so it
        // can't be closing the store that commits the value.
        Runtime runtime;
        GameObject::Create("saver").AddComponent<SavesOnDestroy>();
        runtime.Step(1.f / 60.f);
    }
    EXPECT_EQ(Committed(StorePath(), "saved on destroy"), "1");
}

// ---- opening -------------------------------------------------------------------------------------------

TEST_F(PlayerPrefsTest, OpenCreatesMissingFoldersAndStartsEmpty) {
    // Two levels are missing, and one of them has a space in its name.
    const fs::path nested = Folder() / "save" / "slot 1" / "prefs.db";
    PlayerPrefs::Open(nested);
    EXPECT_TRUE(PlayerPrefs::IsOpen());
    EXPECT_EQ(PlayerPrefs::Path(), nested);
    EXPECT_TRUE(fs::is_regular_file(nested));
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
}

TEST_F(PlayerPrefsTest, OpeningAnotherFileSwitchesStores) {
    PlayerPrefs::SetInt("coins", 1);
    // Nothing was saved: switching stores has to commit the first one, or coins would be missing
    // when it is opened again.
    PlayerPrefs::Open(Folder() / "other.db");
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    PlayerPrefs::SetInt("coins", 2);
    PlayerPrefs::Open(StorePath());
    EXPECT_TRUE(Holds("coins", 1));
}

// Uses no fixture, because the fixture would open a store. Close comes first in case another test
// has left one open.
TEST(PlayerPrefsClosed, EveryUseThrowsUntilOpen) {
    PlayerPrefs::Close();
    PlayerPrefs::Close();  // closing twice is harmless
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    EXPECT_TRUE(PlayerPrefs::Path().empty());
    const std::pair<const char*, std::function<void()>> uses[] = {
        {"SetInt", [] { PlayerPrefs::SetInt("k", 1); }},
        {"GetInt", [] { PlayerPrefs::GetInt("k"); }},
        {"SetFloat", [] { PlayerPrefs::SetFloat("k", 1.f); }},
        {"GetFloat", [] { PlayerPrefs::GetFloat("k"); }},
        {"SetString", [] { PlayerPrefs::SetString("k", "v"); }},
        {"GetString", [] { PlayerPrefs::GetString("k"); }},
        {"HasKey", [] { PlayerPrefs::HasKey("k"); }},
        {"DeleteKey", [] { PlayerPrefs::DeleteKey("k"); }},
        {"DeleteAll", [] { PlayerPrefs::DeleteAll(); }},
        {"Save", [] { PlayerPrefs::Save(); }},
    };
    for (const auto& [name, use] : uses) {
        SCOPED_TRACE(name);
        try {
            use();
            ADD_FAILURE() << "did not throw";
        } catch (const PlayerPrefsError& error) {
            // The message is the same for every call, so it is compared whole.
            EXPECT_STREQ(error.what(), "PlayerPrefs used before Open");
        }
    }
}

struct UnopenableCase {
    const char* name;
    // Builds the obstacle inside the folder and returns the store path that cannot work.
    std::function<fs::path(const fs::path& folder)> make;
};

class PlayerPrefsUnopenable : public PlayerPrefsTest, public ::testing::WithParamInterface<UnopenableCase> {};

TEST_P(PlayerPrefsUnopenable, ThrowsNamingThePathAndKeepsTheOpenStore) {
    // Left unsaved, so the failed Open must not drop the pending writes of the store that stays in
    // use.
    PlayerPrefs::SetInt("coins", 99);
    // Builds the obstacle while the fixture's store is open in the same folder.
    const fs::path bad = GetParam().make(Folder());
    try {
        PlayerPrefs::Open(bad);
        FAIL() << "opened " << bad;
    } catch (const PlayerPrefsError& error) {
        // The message must name the path that was asked for, not that of the store still open.
        EXPECT_NE(std::string(error.what()).find(bad.string()), std::string::npos) << error.what();
    }
    EXPECT_TRUE(PlayerPrefs::IsOpen());
    EXPECT_EQ(PlayerPrefs::Path(), StorePath());
    EXPECT_TRUE(Holds("coins", 99));
    EXPECT_EQ(ReadBytes(Folder() / "blocker"), "a regular file");  // nothing got moved or overwritten
}

// In the first two cases a regular file stands where a folder is needed, so the folders can't be
// created. In the third the store's own path is a directory, which can't be opened as a database.
INSTANTIATE_TEST_SUITE_P(
    Paths, PlayerPrefsUnopenable,
    ::testing::Values(UnopenableCase{"UnderARegularFile",
                                     [](const fs::path& folder) {
                                         WriteBytes(folder / "blocker", "a regular file");
                                         return folder / "blocker" / "prefs.db";
                                     }},
                      UnopenableCase{"DeepUnderARegularFile",
                                     [](const fs::path& folder) {
                                         WriteBytes(folder / "blocker", "a regular file");
                                         return folder / "blocker" / "a" / "b" / "prefs.db";
                                     }},
                      UnopenableCase{"AnExistingDirectory",
                                     [](const fs::path& folder) {
                                         // Not in the way of this path; it is here because the
                                         // test body reads "blocker" back in every case.
                                         WriteBytes(folder / "blocker", "a regular file");
                                         // The inner folder keeps the directory from being empty,
                                         // so a plain remove could not clear it away.
                                         fs::create_directories(folder / "taken.db" / "inside");
                                         return folder / "taken.db";
                                     }}),
    CaseName<UnopenableCase>);

// ---- corrupt files -------------------------------------------------------------------------------------

struct CorruptCase {
    const char* name;
    // Turns the (closed) store file into something unusable.
    std::function<void(const fs::path& store)> spoil;
};

class PlayerPrefsCorrupt : public PlayerPrefsTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(PlayerPrefsCorrupt, IsMovedAsideWithALoggedErrorAndAFreshStoreStarts) {
    PlayerPrefs::SetInt("coins", 500);
    PlayerPrefs::SetString("name", "Ada");
    // Commits the values and lets go of the file, so `spoil` works on a complete store that nobody
    // has open.
    PlayerPrefs::Close();
    GetParam().spoil(StorePath());
    // The file and any log beside it, as they must be kept.
    std::vector<std::string> spoiled = {ReadBytes(StorePath())};
    // "-wal" is the suffix SQLite gives the write-ahead log beside a database. If a case leaves
    // one there, it has to be kept as well.
    if (const fs::path log = StorePath().string() + "-wal"; fs::exists(log))
        spoiled.push_back(ReadBytes(log));

    {
        // The capture ends with this block, so it holds only what this Open logs. Exactly one
        // error is expected, naming the store's path.
        LogCapture log;
        PlayerPrefs::Open(StorePath());
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find(StorePath().string()), std::string::npos) << log.errors[0];
        EXPECT_NE(log.errors[0].find("corrupt"), std::string::npos) << log.errors[0];
    }
    EXPECT_TRUE(PlayerPrefs::IsOpen());
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
    // "stale" exists only in the donor store of the last case. Finding it here would mean that the
    // foreign log was applied to the fresh store.
    EXPECT_FALSE(PlayerPrefs::HasKey("stale"));

    std::vector<std::string> aside;
    for (const auto& file : FilesStartingWith(Folder(), "prefs.db.corrupt-"))
        aside.push_back(ReadBytes(file));
    // Looks for each file by content and not by name, so the order of the files and the rest of
    // their names don't matter.
    for (const auto& bytes : spoiled) {
        EXPECT_NE(std::find(aside.begin(), aside.end(), bytes), aside.end())
            << "a file of " << bytes.size() << " bytes was not kept as it was";
    }

    // The fresh store is a real one: it takes values and opens again without complaint.
    PlayerPrefs::SetInt("coins", 1);
    // Opening the fresh store again must log nothing, or the player would be told of damage at
    // every start.
    LogCapture log;
    Reopen();
    EXPECT_TRUE(log.errors.empty());
    EXPECT_TRUE(Holds("coins", 1));
}

// The fixed seed gives the same bytes on every run, and the standard fixes the output of mt19937,
// so a failure can be repeated elsewhere.
std::string Garbage(std::size_t size) {
    std::mt19937 random(1234);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() & 0xff);
    return bytes;
}

// Rewrites a byte pattern in place; the file keeps its size, so only what the pattern means changes.
void Patch(const fs::path& file, std::string_view from, std::string_view to) {
    std::string bytes = ReadBytes(file);
    const auto at = bytes.find(from);
    // ASSERT leaves only this helper and not the calling test. The file then stays as it was, and
    // the test is marked as failed.
    ASSERT_NE(at, std::string::npos) << "pattern not found";
    // `from` and `to` must be equally long, as "value)" and "vxlue)" are. A different length would
    // shift all later bytes and break the page instead of only its meaning.
    bytes.replace(at, from.size(), to);
    WriteBytes(file, bytes);
}

// The cases range from files that are no database at all to one that is sound in itself:
// TableOfAnotherLayout changes a column name in the stored CREATE TABLE text, so SQLite can open
// the file, but the store's table isn't in it.
INSTANTIATE_TEST_SUITE_P(
    Files, PlayerPrefsCorrupt,
    ::testing::Values(
        CorruptCase{"RandomBytes", [](const fs::path& store) { WriteBytes(store, Garbage(8192)); }},
        CorruptCase{"ShortText", [](const fs::path& store) { WriteBytes(store, "not a store\n"); }},
        CorruptCase{"BrokenPage",
                    [](const fs::path& store) {
                        std::string bytes = ReadBytes(store);
                        // Makes sure there is a second page. Past the end of the string, replace
                        // would throw.
                        ASSERT_GE(bytes.size(), 8192u);
                        bytes.replace(4096, 16, std::string(16, '\xff'));  // page 2: the table's root
                        WriteBytes(store, bytes);
                    }},
        CorruptCase{"TableOfAnotherLayout", [](const fs::path& store) { Patch(store, "value)", "vxlue)"); }},
        CorruptCase{"GarbageBesideALiveLog",
                    [](const fs::path& store) {
                        // The log beside the garbage goes aside with it. Its frames carry only the table
                        // page, so the garbage header still shows.
                        const fs::path donor = store.parent_path() / "donor" / "prefs.db";
                        PlayerPrefs::Open(donor);
                        PlayerPrefs::SetInt("stale", 1);
                        PlayerPrefs::Close();
                        PlayerPrefs::Open(donor);
                        PlayerPrefs::SetInt("stale", 2);
                        // Copied while the donor is still open, because SQLite normally removes
                        // the log when the last connection closes.
                        fs::copy_file(donor.string() + "-wal", store.string() + "-wal");
                        PlayerPrefs::Close();
                        // Comes last and replaces the whole store file, leaving two pages of
                        // garbage beside the copied log.
                        WriteBytes(store, Garbage(8192));
                    }}),
    CaseName<CorruptCase>);

TEST_F(PlayerPrefsTest, ADamagedPageLosesOnlyTheRowsOnIt) {
    // Enough rows for several leaf pages under the table's root.
    constexpr int kRows = 300;
    // Row 7 has the key "worker-007" and the value 7 padded with zeros to 60 digits, so each value
    // tells which row it belongs to.
    const auto keyAt = [](int i) { return fmt::format("worker-{:03}", i); };
    const auto valueAt = [](int i) { return fmt::format("{:060}", i); };
    for (int i = 0; i < kRows; ++i) PlayerPrefs::SetString(keyAt(i), valueAt(i));
    PlayerPrefs::Close();
    std::string bytes = ReadBytes(StorePath());
    // Ensures that page 4 exists and that other pages with rows remain beside it.
    ASSERT_GE(bytes.size(), 6u * 4096u);
    // SQLite counts pages from 1, so page 4 starts at byte 3 * 4096 = 12,288.
    bytes.replace(3 * 4096, 4096, Garbage(4096));  // page 4: a leaf
    WriteBytes(StorePath(), bytes);

    {
        LogCapture log;
        PlayerPrefs::Open(StorePath());
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find("corrupt"), std::string::npos) << log.errors[0];
    }
    // A row may be gone, but one that is there must be whole: a salvaged row with a changed value
    // is a failure and not a loss.
    const auto countKept = [&] {
        int kept = 0;
        for (int i = 0; i < kRows; ++i) {
            if (!PlayerPrefs::HasKey(keyAt(i))) continue;
            EXPECT_TRUE(Holds(keyAt(i), valueAt(i))) << keyAt(i);
            ++kept;
        }
        return kept;
    };
    const int kept = countKept();
    EXPECT_LT(kept, kRows) << "the garbage page held rows";
    // 4096 / 60 is 68, and no page can hold more than 68 values of 60 bytes. So more than 300 - 68
    // = 232 rows have to come back.
    EXPECT_GT(kept, kRows - 4096 / 60) << "more than one page of rows was lost";
    LogCapture log;
    Reopen();  // the salvaged rows were committed to the new store
    EXPECT_TRUE(log.errors.empty());
    // The same number after a second open shows that the salvage reached the file and wasn't just
    // held in memory.
    EXPECT_EQ(countKept(), kept);
}

struct SpoiledPagesCase {
    const char* name;
    // Breaks the closed file of kPageRows rows; the leaf pages stay as they were.
    std::function<void(std::string& bytes)> spoil;
    int atLeast;  // rows that must come back
};
// The values alone take 114 * 60 = 6,840 bytes, more than one page of 4,096, so the table has to
// spread over leaves under a root.
constexpr int kPageRows = 114;
class PlayerPrefsSpoiledPages : public PlayerPrefsTest,
                                public ::testing::WithParamInterface<SpoiledPagesCase> {};

// Unlike the test above, this one breaks the pages that lead to the rows and not a page of rows.
// The rows can then be found only by reading the leaves themselves.
TEST_P(PlayerPrefsSpoiledPages, GiveBackTheRowsOfEveryPageStillReadable) {
    const auto keyAt = [](int i) { return fmt::format("worker-{:03}", i); };
    const auto valueAt = [](int i) { return fmt::format("{:060}", i); };
    for (int i = 0; i < kPageRows; ++i) PlayerPrefs::SetString(keyAt(i), valueAt(i));
    // An int and a float among the strings show whether salvaged rows keep their type.
    PlayerPrefs::SetInt("coins", -7);
    PlayerPrefs::SetFloat("speed", 2.5f);
    PlayerPrefs::Close();
    fs::remove(StorePath().string() + ".last-good");  // only the file itself to read from
    std::string bytes = ReadBytes(StorePath());
    ASSERT_GE(bytes.size(), 4u * 4096u) << "the rows span several leaves under the root";
    // Works on the bytes in memory; the file changes only when they are written back below.
    GetParam().spoil(bytes);
    WriteBytes(StorePath(), bytes);

    LogCapture log;
    PlayerPrefs::Open(StorePath());
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("corrupt"), std::string::npos) << log.errors[0];
    int kept = 0;
    for (int i = 0; i < kPageRows; ++i) {
        if (!PlayerPrefs::HasKey(keyAt(i))) continue;
        EXPECT_TRUE(Holds(keyAt(i), valueAt(i))) << keyAt(i);
        ++kept;
    }
    EXPECT_GE(kept, GetParam().atLeast);
    // These two rows may be lost, since either could sit on a broken page, but they must not come
    // back changed.
    if (PlayerPrefs::HasKey("coins")) {
        EXPECT_TRUE(Holds("coins", -7));
    }
    if (PlayerPrefs::HasKey("speed")) {
        EXPECT_TRUE(Holds("speed", 2.5f));
    }
}

// Wiping the root costs the rows stored in it, for which four are allowed: 114 - 4 = 110 must
// return. The first 100 bytes are SQLite's file header and hold no rows, so with only those
// damaged all 114 must. The last case wipes 8,192 bytes, which are pages 1 and 2 together.
INSTANTIATE_TEST_SUITE_P(
    Files, PlayerPrefsSpoiledPages,
    ::testing::Values(
        // The table's root (page 2) holds a few keys that part the leaves; the leaves hold the rest.
        SpoiledPagesCase{"ZeroedRootPage",
                         [](std::string& bytes) { bytes.replace(4096, 4096, std::string(4096, '\0')); },
                         kPageRows - 4},
        SpoiledPagesCase{"DamagedHeader", [](std::string& bytes) { bytes.replace(0, 100, Garbage(100)); },
                         kPageRows},
        SpoiledPagesCase{"ZeroedHeaderAndRoot",
                         [](std::string& bytes) { bytes.replace(0, 8192, std::string(8192, '\0')); },
                         kPageRows - 4}),
    CaseName<SpoiledPagesCase>);

TEST_F(PlayerPrefsTest, AFileBeyondRepairFallsBackOnTheLastGoodCopyTakenAtTheOpenBefore) {
    PlayerPrefs::SetInt("coins", 500);
    PlayerPrefs::SetString("name", "Ada");
    Reopen();  // the store is sound: the copy is taken
    ASSERT_TRUE(fs::exists(StorePath().string() + ".last-good"));
    PlayerPrefs::SetInt("coins", 600);  // after the copy: lost with the file
    PlayerPrefs::SetInt("gems", 3);
    PlayerPrefs::Close();
    // Replaces the file completely, so no page is left to salvage rows from and only the copy can
    // help.
    WriteBytes(StorePath(), Garbage(8192));

    LogCapture log;
    PlayerPrefs::Open(StorePath());
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("last good copy"), std::string::npos) << log.errors[0];
    // 500 is the value at the time of the copy; 600 and the gems were written later and are gone.
    EXPECT_TRUE(Holds("coins", 500));
    EXPECT_TRUE(Holds("name", "Ada"s));
    EXPECT_FALSE(PlayerPrefs::HasKey("gems"));
}

TEST_F(PlayerPrefsTest, AnEmptiedFileIsReportedAsALostGameAndRefilledFromItsCopy) {
    PlayerPrefs::SetInt("coins", 500);
    // Opening a sound store takes the copy that the first half of the test relies on.
    Reopen();
    PlayerPrefs::Close();
    // SQLite takes a file of zero bytes for a new, empty database and reports no error, so the
    // store itself has to notice the loss.
    WriteBytes(StorePath(), "");
    {
        LogCapture log;
        PlayerPrefs::Open(StorePath());
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find("empty"), std::string::npos) << log.errors[0];
        EXPECT_NE(log.errors[0].find("lost"), std::string::npos) << log.errors[0];
        EXPECT_TRUE(Holds("coins", 500));
    }
    // Without a copy it is still a loss, never a silent new game.
    PlayerPrefs::Close();
    // Removed while the store is closed, so the next Open finds neither rows nor a copy.
    fs::remove(StorePath().string() + ".last-good");
    WriteBytes(StorePath(), "");
    LogCapture log;
    PlayerPrefs::Open(StorePath());
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("no last good copy"), std::string::npos) << log.errors[0];
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
}

TEST_F(PlayerPrefsTest, AnEmptyStoreKeepsNoCopyThatCouldBringBackWhatWasDeleted) {
    PlayerPrefs::SetInt("coins", 500);
    Reopen();
    ASSERT_TRUE(fs::exists(StorePath().string() + ".last-good"));
    PlayerPrefs::DeleteAll();
    // The close commits the empty store, and the open that follows must drop the copy. If it
    // stayed, later damage to the file would bring the 500 coins back.
    Reopen();
    EXPECT_FALSE(fs::exists(StorePath().string() + ".last-good"));
}

// ---- durability against a killed process ---------------------------------------------------------------

bool ReadCount(int fd, int& count) {
    char* out = reinterpret_cast<char*>(&count);
    std::size_t done = 0;
    // A read from a pipe may return fewer bytes than asked for, so the loop goes on until a whole
    // int has arrived.
    while (done < sizeof count) {
        const ssize_t got = read(fd, out + done, sizeof count - done);
        // Zero means that the pipe is drained and no process holds its writing end any more, which
        // is how the parent learns that the child is dead.
        if (got <= 0) return false;
        done += static_cast<std::size_t>(got);
    }
    return true;
}

// A forked process that does store work and reports through a pipe how many operations have returned.
// It never exits by itself: it is always killed, mid-work or idle.
class Child {
public:
    explicit Child(const std::function<void(const std::function<void(int)>& report)>& work) {
        int fds[2];
        if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
        pid_ = fork();
        if (pid_ < 0) throw std::runtime_error("fork failed");
        if (pid_ == 0) {
            // The child only writes, and the parent closes the other end for its part.
            close(fds[0]);
            const int out = fds[1];
            try {
                work([out](int count) {
                    // A write this small goes into a pipe in one piece, so the parent never sees
                    // half a count. _exit skips the exit handlers and static destructors copied
                    // from the parent, which belong to the test program.
                    if (write(out, &count, sizeof count) != static_cast<ssize_t>(sizeof count)) _exit(3);
                });
            } catch (...) {
                _exit(2);
            }
            // Keeps the child alive after its work, so that its end is always the parent's kill
            // and its store is never closed in an orderly way.
            for (;;) pause();
        }
        // Needed for the end of the pipe to show: while the parent held a writing end of its own,
        // ReadCount would wait forever after the child's death.
        close(fds[1]);
        in_ = fds[0];
    }
    // Covers a test that leaves early through a failed ASSERT: without it the child would stay
    // behind, running or paused. KillAndCollect sets pid_ to -1, so a child already collected
    // isn't killed twice.
    ~Child() {
        if (pid_ > 0) KillAndCollect();
        if (in_ >= 0) close(in_);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Blocks until the child reports at least `count`; false if it died first.
    bool WaitFor(int count) {
        int got = 0;
        while (ReadCount(in_, got)) {
            // Recorded for every report, so KillAndCollect can still return the right count when
            // nothing more arrives.
            last_ = got;
            if (got >= count) return true;
        }
        return false;
    }

    // SIGKILLs the child and returns the last count it reported before dying.
    int KillAndCollect() {
        // SIGKILL can't be caught, so no destructor, flush or close runs in the child.
        kill(pid_, SIGKILL);
        int status = 0;
        // Waits until the child is really gone and clears its process entry; only then are its
        // file locks sure to be released.
        waitpid(pid_, &status, 0);
        pid_ = -1;
        // False when the child had already ended by itself, for example through _exit(2) after an
        // exception.
        killedBySignal_ = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        // Reports written before the kill stay in the pipe after the child's death. Reading them
        // all makes last_ the child's final report and not just the last one that WaitFor happened
        // to see.
        int got = 0;
        while (ReadCount(in_, got)) last_ = got;
        return last_;
    }
    bool KilledBySignal() const { return killedBySignal_; }

private:
    pid_t pid_ = -1;
    int in_ = -1;
    int last_ = 0;
    bool killedBySignal_ = false;
};

// Each frame sets a slot's worker and pile for a dozen slots, all to the frame's number; the runtime
// commits them at the end of the frame.
constexpr int kSlots = 6;

// Writes twelve keys per frame, two for each of the six slots, all carrying the same number. A
// commit that took only some of them shows up as slots that disagree, which SavedFrame looks for.
class SlotWriter : public Component {
public:
    // Where the numbering starts. Set to the last saved frame after a restart, it keeps the
    // numbers rising across processes.
    int firstFrame = 0;

protected:
    void Update() override {
        const int frame = firstFrame + Time::frameCount();
        for (int slot = 0; slot < kSlots; ++slot) {
            PlayerPrefs::SetString("slot-" + std::to_string(slot) + "-worker",
                                   "worker of " + std::to_string(frame));
            PlayerPrefs::SetInt("slot-" + std::to_string(slot) + "-pile", frame);
        }
    }
};

// The frame every slot agrees on; fails when any key disagrees.
::testing::AssertionResult SavedFrame(int& frame) {
    // An empty store gives -1 here and "none" for every worker, which counts as agreement; -1
    // can't be a real frame, since those are never negative.
    frame = PlayerPrefs::GetInt("slot-0-pile", -1);
    for (int slot = 0; slot < kSlots; ++slot) {
        const std::string prefix = "slot-" + std::to_string(slot);
        const int pile = PlayerPrefs::GetInt(prefix + "-pile", -1);
        const std::string worker = PlayerPrefs::GetString(prefix + "-worker", "none");
        // Slot 0 sets the expected frame and is checked as well, because its worker could disagree
        // with its own pile.
        if (pile != frame || worker != (frame < 0 ? "none" : "worker of " + std::to_string(frame))) {
            return ::testing::AssertionFailure()
                   << "torn frame: slot-0 holds frame " << frame << ", " << prefix << " holds pile " << pile
                   << " and \"" << worker << "\"";
        }
    }
    return ::testing::AssertionSuccess();
}

TEST_F(PlayerPrefsTest, KilledAtRandomKeepsEveryCommittedFrameAndTearsNone) {
    PlayerPrefs::Close();  // a connection must not cross fork()
    const fs::path path = StorePath();
    // The fixed seed repeats the waits, but where in a frame the kill lands still depends on
    // timing.
    std::mt19937 random(20261227);
    int saved = 0;
    for (int kill = 0; kill < 40; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        // Each round starts a new process on the file the last one left behind, so recovery is
        // tested on stores that have been through up to 39 kills.
        Child child([&path](const auto& report) {
            PlayerPrefs::Open(path);
            Runtime runtime;
            // Zero in the first round, when the key doesn't exist, and the last committed frame in
            // later ones.
            const int first = PlayerPrefs::GetInt("slot-0-pile");
            GameObject::Create("slots").AddComponent<SlotWriter>().firstFrame = first;
            for (;;) {
                runtime.Step(1.f / 60.f);
                // Reported only after Step has returned, so the frame's commit is finished by
                // then.
                report(first + Time::frameCount());
            }
        });
        // Waits for one to eight frames beyond the last saved one. Every round therefore makes
        // progress, and a child that repeated old frames could not satisfy it.
        ASSERT_TRUE(child.WaitFor(saved + 1 + static_cast<int>(random() % 8))) << "the child died";
        // Up to 2,999 microseconds more, so that the kill can land at any point of a frame, a
        // commit included.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        const int reported = child.KillAndCollect();
        ASSERT_TRUE(child.KilledBySignal());

        LogCapture log;
        PlayerPrefs::Open(path);
        // Recovering from a kill is normal work for the store and must not be logged as damage.
        EXPECT_TRUE(log.errors.empty()) << log.errors.front();
        ASSERT_TRUE(SavedFrame(saved));
        // The frame under way when the kill came may have committed before it could report.
        EXPECT_GE(saved, reported);
        EXPECT_LE(saved, reported + 1);
        // Closed again before the next round forks.
        PlayerPrefs::Close();
    }
}

struct KilledAfterCase {
    const char* name;
    // May be null when the case needs no earlier data. The close that follows commits what it
    // writes.
    std::function<void()> before;     // run in this process, store open
    std::function<void()> operation;  // run in the child, which saves and is killed
    // Run in this process after the child is dead, on the store as the file gives it.
    std::function<void()> check;
};

class PlayerPrefsKilledAfter : public PlayerPrefsTest,
                               public ::testing::WithParamInterface<KilledAfterCase> {};

TEST_P(PlayerPrefsKilledAfter, KeepsWhatSaveCommitted) {
    const KilledAfterCase& c = GetParam();
    if (c.before) c.before();
    PlayerPrefs::Close();
    const fs::path path = StorePath();
    Child child([&](const auto& report) {
        PlayerPrefs::Open(path);
        c.operation();
        // The report must come after Save: once it arrives the commit has returned, and everything
        // `check` asks for has to be in the file.
        PlayerPrefs::Save();
        report(1);
    });
    ASSERT_TRUE(child.WaitFor(1)) << "the child died before it saved";
    child.KillAndCollect();
    ASSERT_TRUE(child.KilledBySignal());
    PlayerPrefs::Open(path);
    c.check();
}

// The cases with a `before` step change something committed earlier: a value of another type, one
// key of two, or the whole store. DeleteKey also checks the key that was to stay, so a kill must
// neither bring back what was deleted nor take its neighbour.
INSTANTIATE_TEST_SUITE_P(
    Operations, PlayerPrefsKilledAfter,
    ::testing::Values(KilledAfterCase{"SetInt", nullptr, [] { PlayerPrefs::SetInt("coins", 1234); },
                                      [] { EXPECT_TRUE(Holds("coins", 1234)); }},
                      KilledAfterCase{"SetFloat", nullptr, [] { PlayerPrefs::SetFloat("volume", 0.35f); },
                                      [] { EXPECT_TRUE(Holds("volume", 0.35f)); }},
                      KilledAfterCase{"SetString", nullptr,
                                      [] { PlayerPrefs::SetString("name", "Ada\0Lovelace"s); },
                                      [] { EXPECT_TRUE(Holds("name", "Ada\0Lovelace"s)); }},
                      KilledAfterCase{"SetOfAnotherType", [] { PlayerPrefs::SetInt("slot", 5); },
                                      [] { PlayerPrefs::SetString("slot", "five"); },
                                      [] { EXPECT_TRUE(Holds("slot", "five"s)); }},
                      KilledAfterCase{"DeleteKey",
                                      [] {
                                          PlayerPrefs::SetInt("gone", 1);
                                          PlayerPrefs::SetInt("kept", 2);
                                      },
                                      [] { PlayerPrefs::DeleteKey("gone"); },
                                      [] {
                                          EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
                                          EXPECT_TRUE(Holds("kept", 2));
                                      }},
                      KilledAfterCase{"DeleteAll",
                                      [] {
                                          PlayerPrefs::SetInt("a", 1);
                                          PlayerPrefs::SetString("b", "2");
                                      },
                                      [] { PlayerPrefs::DeleteAll(); },
                                      [] {
                                          EXPECT_FALSE(PlayerPrefs::HasKey("a"));
                                          EXPECT_FALSE(PlayerPrefs::HasKey("b"));
                                      }}),
    CaseName<KilledAfterCase>);

// ---- syncs ---------------------------------------------------------------------------------------------

class PlayerPrefsSync : public PlayerPrefsTest {
protected:
    void SetUp() override {
        PlayerPrefsTest::SetUp();
        Reopen();  // through the disk
    }
    // The store is closed while the disk and the fixed clock are still in place. The clock is
    // reset after that, because it is shared by the whole process.
    void TearDown() override {
        PlayerPrefsTest::TearDown();
        WallClock::Reset();
    }
    // Destroyed only after TearDown, so it outlives the store that the fixture has open.
    FullDisk disk;
    // Moves only through Advance, so the pace of the syncs doesn't depend on how fast the test
    // runs.
    WallClock::FixedSource& clock = WallClock::UseFixed(WallClock::TicksOf(2025, 3, 1, 12));
};

TEST_F(PlayerPrefsSync, PlayThatWritesEveryFrameSyncsAtMostOnceAWallSecond) {
    Runtime runtime;
    GameObject::Create("slots").AddComponent<SlotWriter>();
    int framesThatSynced = 0;
    constexpr int kFrames = 600;  // ten seconds at sixty frames a second
    for (int frame = 0; frame < kFrames; ++frame) {
        // Syncs counts from the start of the program, so each frame is judged by the difference.
        const int before = disk.Syncs();
        // Moves the wall clock along with the frames: 600 steps of a sixtieth make ten seconds.
        clock.Advance(WallClock::TicksPerSecond / 60);
        runtime.Step(1.f / 60.f);
        // Counts frames and not syncs, because one durable commit may sync more than once.
        if (disk.Syncs() > before) ++framesThatSynced;
    }
    EXPECT_LE(framesThatSynced, 10);
    EXPECT_GE(framesThatSynced, 9) << "nor does a second's play go unsynced";
    EXPECT_EQ(Committed(StorePath(), "slot-0-pile"), std::to_string(kFrames)) << "every frame committed";
}

TEST_F(PlayerPrefsSync, SavePauseFocusLossAndCloseSyncAtOnce) {
    Runtime runtime;
    // The first commit after an open starts the log, whose header SQLite syncs: a moment of its own.
    const auto firstCommit = [&] {
        PlayerPrefs::SetInt("first", 1);
        runtime.Step(1.f / 60.f);
    };
    firstCommit();
    // Close has to be last, because the other moments need the store open.
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"Save", [] { PlayerPrefs::Save(); }},
        {"pause", [&] { runtime.SendApplicationPause(true); }},
        {"focus loss", [&] { runtime.SendApplicationFocus(false); }},
        {"Close", [] { PlayerPrefs::Close(); }},
    };
    int value = 0;
    for (const auto& [name, moment] : moments) {
        // A new number each time, so there is always a change to commit.
        PlayerPrefs::SetInt("coins", ++value);
        const int before = disk.Syncs();
        // Commits the change without syncing it, so the sync counted below can only come from the
        // moment itself.
        runtime.Step(1.f / 60.f);
        EXPECT_EQ(disk.Syncs(), before) << "committed, but the wall clock stands still: not synced yet";
        moment();
        EXPECT_GT(disk.Syncs(), before) << name;
    }
    // The last moment closed the store, so this is a new session whose log starts over, and it
    // needs a first commit of its own.
    PlayerPrefs::Open(StorePath());
    firstCommit();
    PlayerPrefs::SetInt("coins", 9);
    // The opposite signals to those in the table; the frame after them must commit coins without a
    // sync.
    runtime.SendApplicationPause(false);
    runtime.SendApplicationFocus(true);
    const int before = disk.Syncs();
    runtime.Step(1.f / 60.f);
    EXPECT_EQ(disk.Syncs(), before) << "a resume and a regained focus wait for the second too";
}

// ---- a full disk ---------------------------------------------------------------------------------------

class PlayerPrefsFullDisk : public PlayerPrefsTest {
protected:
    void SetUp() override {
        PlayerPrefsTest::SetUp();
        Reopen();  // through the disk
    }
    FullDisk disk;
};

TEST_F(PlayerPrefsFullDisk, AFailedCommitIsLoggedOnceKeptWholeAndRetriedWithoutStoppingTheFrame) {
    Runtime runtime;
    // Lets exceptions leave Step. Otherwise the runtime could swallow one from the commit, and
    // EXPECT_NO_THROW would prove nothing.
    runtime.SetRethrowExceptions(true);
    GameObject::Create("slots").AddComponent<SlotWriter>();
    runtime.Step(1.f / 60.f);
    // Frame 1 is in the file before the disk fills up, as the state that has to survive untouched.
    ASSERT_EQ(Committed(StorePath(), "slot-0-pile"), "1");

    LogCapture log;
    disk.SetFull(true);
    // Five frames and the Save below all fail to commit, yet only one error may be logged, not one
    // for each try.
    EXPECT_NO_THROW(runtime.StepFrames(5, 1.f / 60.f));
    EXPECT_NO_THROW(PlayerPrefs::Save());
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find(StorePath().string()), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[0].find("full"), std::string::npos) << log.errors[0];
    int frame = 0;
    EXPECT_TRUE(SavedFrame(frame));
    // One frame before the disk filled up and five after it make 6, and SavedFrame has found the
    // same number in all slots.
    EXPECT_EQ(frame, 6) << "reads see the writes the disk has not taken";
    // The last slot is checked as well as the first: a failed commit must not leave part of a
    // frame in the file.
    EXPECT_EQ(Committed(StorePath(), "slot-5-pile"), "1");

    disk.SetFull(false);
    // Frame 7 writes all the slots again, and its commit goes through now that there is room, with
    // no call needed to start the retry.
    runtime.Step(1.f / 60.f);
    EXPECT_EQ(Committed(StorePath(), "slot-0-pile"), "7");
    EXPECT_EQ(Committed(StorePath(), "slot-5-worker"), "worker of 7");
    // The recovery logs no further error.
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(PlayerPrefsFullDisk, ClosingOnAFullDiskKeepsTheLastCommitAndSaysWhatIsLost) {
    PlayerPrefs::SetInt("coins", 1);
    PlayerPrefs::Save();
    disk.SetFull(true);
    PlayerPrefs::SetInt("coins", 2);
    LogCapture log;
    PlayerPrefs::Close();
    // The first error reports the failed commit, the second says that the store was closed with
    // changes it could not write.
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_NE(log.errors[1].find("closing store"), std::string::npos) << log.errors[1];
    // Makes room again, so that opening the store and reading it aren't hindered by the full disk.
    disk.SetFull(false);
    PlayerPrefs::Open(StorePath());
    // The value 2 was never committed, so the file still holds the 1 from the Save.
    EXPECT_TRUE(Holds("coins", 1));
}

}  // namespace
}  // namespace engine
