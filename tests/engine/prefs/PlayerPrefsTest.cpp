#include "engine/prefs/PlayerPrefs.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// ---- helpers -------------------------------------------------------------------------------------------

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code error;
        fs::remove_all(path_, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

class LogCapture {
public:
    LogCapture() {
        previous_ = Debug::SetSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) errors.emplace_back(text);
        });
    }
    ~LogCapture() { Debug::SetSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> errors;

private:
    Debug::Sink previous_;
};

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<fs::path> FilesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
    }
    return found;
}

template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& param) {
    return param.param.name;
}

using Value = std::variant<int, float, std::string>;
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
    if (a.index() != b.index()) return false;
    if (TypeOf(a) == Type::Float) {
        return std::bit_cast<std::uint32_t>(std::get<float>(a)) ==
               std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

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
    if (!PlayerPrefs::HasKey(key)) return ::testing::AssertionFailure() << "key is missing";
    for (const Type type : kTypes) {
        const Value got = Load(key, type);
        const Value want = type == TypeOf(expected) ? expected : Missing(type);
        if (!Same(got, want)) {
            return ::testing::AssertionFailure()
                   << "read " << Describe(got) << ", expected " << Describe(want);
        }
    }
    return ::testing::AssertionSuccess();
}

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::Open(StorePath()); }
    void TearDown() override { PlayerPrefs::Close(); }

    fs::path StorePath() const { return folder_.path() / "prefs.db"; }
    const fs::path& Folder() const { return folder_.path(); }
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
    std::string key;
    Value value;
};

class PlayerPrefsRoundTrip : public PlayerPrefsTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(PlayerPrefsRoundTrip, ReadsBackExactlyBeforeAndAfterReopen) {
    const RoundTripCase& c = GetParam();
    Store(c.key, c.value);
    EXPECT_TRUE(Holds(c.key, c.value));
    Reopen();
    EXPECT_TRUE(Holds(c.key, c.value));
}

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

TEST_F(PlayerPrefsTest, KeysDifferingInAnyByteAreSeparate) {
    const std::string keys[] = {"a", "A", "a ", "a\0"s, "a\0b"s, "a\0c"s, ""};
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

TEST_F(PlayerPrefsTest, EmptyViewsStoreAnEmptyKeyAndValue) {
    PlayerPrefs::SetString(std::string_view{}, std::string_view{});
    EXPECT_TRUE(Holds("", ""s));
}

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
    PlayerPrefs::DeleteKey("never-set");
    EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
    EXPECT_TRUE(Same(Load("volume", Type::Float), Missing(Type::Float)));
    EXPECT_TRUE(Holds("coins", 10));
    EXPECT_TRUE(Holds("name", "Ada"s));

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));

    PlayerPrefs::SetInt("coins", 11);  // still usable afterwards
    Reopen();
    EXPECT_TRUE(Holds("coins", 11));
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
}

TEST_F(PlayerPrefsTest, SaveKeepsEverythingAsItIs) {
    PlayerPrefs::SetInt("coins", 5);
    PlayerPrefs::Save();
    EXPECT_TRUE(Holds("coins", 5));
}

// ---- opening -------------------------------------------------------------------------------------------

TEST_F(PlayerPrefsTest, OpenCreatesMissingFoldersAndStartsEmpty) {
    const fs::path nested = Folder() / "save" / "slot 1" / "prefs.db";
    PlayerPrefs::Open(nested);
    EXPECT_TRUE(PlayerPrefs::IsOpen());
    EXPECT_EQ(PlayerPrefs::Path(), nested);
    EXPECT_TRUE(fs::is_regular_file(nested));
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
}

TEST_F(PlayerPrefsTest, OpeningAnotherFileSwitchesStores) {
    PlayerPrefs::SetInt("coins", 1);
    PlayerPrefs::Open(Folder() / "other.db");
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    PlayerPrefs::SetInt("coins", 2);
    PlayerPrefs::Open(StorePath());
    EXPECT_TRUE(Holds("coins", 1));
}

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
    PlayerPrefs::SetInt("coins", 99);
    const fs::path bad = GetParam().make(Folder());
    try {
        PlayerPrefs::Open(bad);
        FAIL() << "opened " << bad;
    } catch (const PlayerPrefsError& error) {
        EXPECT_NE(std::string(error.what()).find(bad.string()), std::string::npos) << error.what();
    }
    EXPECT_TRUE(PlayerPrefs::IsOpen());
    EXPECT_EQ(PlayerPrefs::Path(), StorePath());
    EXPECT_TRUE(Holds("coins", 99));
    EXPECT_EQ(ReadBytes(Folder() / "blocker"), "a regular file");  // nothing got moved or overwritten
}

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
                                         WriteBytes(folder / "blocker", "a regular file");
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
    PlayerPrefs::Close();
    GetParam().spoil(StorePath());
    // The file and any log beside it, as they must be kept.
    std::vector<std::string> spoiled = {ReadBytes(StorePath())};
    if (const fs::path log = StorePath().string() + "-wal"; fs::exists(log))
        spoiled.push_back(ReadBytes(log));

    {
        LogCapture log;
        PlayerPrefs::Open(StorePath());
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find(StorePath().string()), std::string::npos) << log.errors[0];
        EXPECT_NE(log.errors[0].find("corrupt"), std::string::npos) << log.errors[0];
    }
    EXPECT_TRUE(PlayerPrefs::IsOpen());
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
    EXPECT_FALSE(PlayerPrefs::HasKey("stale"));

    std::vector<std::string> aside;
    for (const auto& file : FilesStartingWith(Folder(), "prefs.db.corrupt-"))
        aside.push_back(ReadBytes(file));
    for (const auto& bytes : spoiled) {
        EXPECT_NE(std::find(aside.begin(), aside.end(), bytes), aside.end())
            << "a file of " << bytes.size() << " bytes was not kept as it was";
    }

    // The fresh store is a real one: it takes values and opens again without complaint.
    PlayerPrefs::SetInt("coins", 1);
    LogCapture log;
    Reopen();
    EXPECT_TRUE(log.errors.empty());
    EXPECT_TRUE(Holds("coins", 1));
}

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
    ASSERT_NE(at, std::string::npos) << "pattern not found";
    bytes.replace(at, from.size(), to);
    WriteBytes(file, bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PlayerPrefsCorrupt,
    ::testing::Values(
        CorruptCase{"RandomBytes", [](const fs::path& store) { WriteBytes(store, Garbage(8192)); }},
        CorruptCase{"ShortText", [](const fs::path& store) { WriteBytes(store, "not a store\n"); }},
        CorruptCase{"BrokenPage",
                    [](const fs::path& store) {
                        std::string bytes = ReadBytes(store);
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
                        fs::copy_file(donor.string() + "-wal", store.string() + "-wal");
                        PlayerPrefs::Close();
                        WriteBytes(store, Garbage(8192));
                    }}),
    CaseName<CorruptCase>);

// ---- durability against a killed process ---------------------------------------------------------------

bool ReadCount(int fd, int& count) {
    char* out = reinterpret_cast<char*>(&count);
    std::size_t done = 0;
    while (done < sizeof count) {
        const ssize_t got = read(fd, out + done, sizeof count - done);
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
            close(fds[0]);
            const int out = fds[1];
            try {
                work([out](int count) {
                    if (write(out, &count, sizeof count) != static_cast<ssize_t>(sizeof count)) _exit(3);
                });
            } catch (...) {
                _exit(2);
            }
            for (;;) pause();
        }
        close(fds[1]);
        in_ = fds[0];
    }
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
            last_ = got;
            if (got >= count) return true;
        }
        return false;
    }

    // SIGKILLs the child and returns the last count it reported before dying.
    int KillAndCollect() {
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        killedBySignal_ = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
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

std::string KeyAt(int i) { return "key-" + std::to_string(i); }

// Cycles through the three types with values that differ per set.
Value ValueAt(int i) {
    switch (i % 3) {
        case 0:
            return i * 7919 - 1000000;
        case 1:
            return static_cast<float>(i) * 0.37f - 50.f;
        default:
            return "v\0"s + std::to_string(i);
    }
}

TEST_F(PlayerPrefsTest, KilledWhileSettingKeepsEverySetThatReturned) {
    PlayerPrefs::Close();  // a connection must not cross fork()
    const fs::path path = StorePath();
    Child child([&path](const auto& report) {
        PlayerPrefs::Open(path);
        for (int i = 0; i < 1000000; ++i) {
            Store(KeyAt(i), ValueAt(i));
            report(i + 1);
        }
    });
    ASSERT_TRUE(child.WaitFor(600)) << "the child died before setting 600 keys";
    const int returned = child.KillAndCollect();
    ASSERT_TRUE(child.KilledBySignal());

    LogCapture log;
    PlayerPrefs::Open(path);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    for (int i = 0; i < returned; ++i) ASSERT_TRUE(Holds(KeyAt(i), ValueAt(i))) << KeyAt(i);
    // The set under way when the kill came either happened whole or not at all; none began after it.
    if (PlayerPrefs::HasKey(KeyAt(returned))) {
        EXPECT_TRUE(Holds(KeyAt(returned), ValueAt(returned)));
    }
    EXPECT_FALSE(PlayerPrefs::HasKey(KeyAt(returned + 1)));
}

struct KilledAfterCase {
    const char* name;
    std::function<void()> before;     // run in this process, store open
    std::function<void()> operation;  // run in the child, which is killed right after it returns
    std::function<void()> check;
};

class PlayerPrefsKilledAfter : public PlayerPrefsTest,
                               public ::testing::WithParamInterface<KilledAfterCase> {};

TEST_P(PlayerPrefsKilledAfter, KeepsTheOperationThatReturned) {
    const KilledAfterCase& c = GetParam();
    if (c.before) c.before();
    PlayerPrefs::Close();
    const fs::path path = StorePath();
    Child child([&](const auto& report) {
        PlayerPrefs::Open(path);
        c.operation();
        report(1);
    });
    ASSERT_TRUE(child.WaitFor(1)) << "the child died before the operation returned";
    child.KillAndCollect();
    ASSERT_TRUE(child.KilledBySignal());
    PlayerPrefs::Open(path);
    c.check();
}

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

}  // namespace
}  // namespace engine
