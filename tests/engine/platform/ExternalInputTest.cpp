/*
 * Tests the readers for files and JSON that come from outside the program: what they accept, what
 * they refuse and what their errors may say. The refusal tests share one shape: a table of cases,
 * a call that has to throw, and checks on the message of the caught exception. A call that returns
 * instead is reported with ADD_FAILURE, so the loop still reaches the remaining cases.
 */
#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/platform/ExternalFile.h"
#include "engine/platform/ExternalJson.h"
#include "support/EngineTest.h"

namespace {

using engine::ExternalFile;
using engine::ExternalFileError;
using engine::ExternalJson;
using engine::ExternalJsonError;

// Nested(3) gives "[[[]]]", which is valid JSON, so only a depth limit can refuse it.
std::string Nested(int depth) {
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

// NestedObjects(2) gives {"a":{"a":1}}, so that objects are held to the same limit as arrays.
std::string NestedObjects(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += R"({"a":)";
    return text + "1" + std::string(static_cast<size_t>(depth), '}');
}

TEST(ExternalFile, ReadsARegularFileWhole) {
    testsupport::TempDir dir;
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before Read opens it.
    std::ofstream(dir / "a.txt", std::ios::binary) << std::string(100000, 'x') << "\nend";
    const std::string text = ExternalFile::Read(dir / "a.txt");
    EXPECT_EQ(text.size(), 100004u);
    EXPECT_EQ(text.substr(text.size() - 3), "end");
}

TEST(ExternalFile, RefusesWhatIsNoSmallRegularFileNamingIt) {
    testsupport::TempDir dir;
    std::filesystem::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);  // no writer: a blocking open would hang
    // One byte over the limit of 10 that is passed to Read below.
    std::ofstream(dir / "big.txt") << std::string(11, 'x');
    struct Case {
        std::filesystem::path file;
        std::string mentions;
        bool missing;
    };
    // /dev/zero opens and never ends, so reading it to the end would not return. Only the absent
    // file may report missing().
    const Case cases[] = {
        {"/dev/zero", "not a regular file", false},  {dir / "folder", "not a regular file", false},
        {dir / "pipe", "not a regular file", false}, {dir / "big.txt", "larger than 10 bytes", false},
        {dir / "none.txt", "can't be opened", true},
    };
    for (const Case& c : cases) {
        try {
            ExternalFile::Read(c.file, 10);
            ADD_FAILURE() << "read " << c.file;
        } catch (const ExternalFileError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.file.string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
            EXPECT_EQ(e.missing(), c.missing) << message;
        }
    }
}

struct BadJson {
    std::string text;
    std::string mentions;
};

TEST(ExternalJson, AnErrorNamesItsLineAndColumnButNeverTheText) {
    // Settings files with a key and a slip at or after it: the text around the slip must stay out of logs.
    const BadJson cases[] = {
        {"{\n  \"sdkKey\": \"SECRET-KEY-42,\n  \"fill\": 1\n}", "not valid JSON at line 2, column"},
        {"{\n  \"sdkKey\": \"SECRET-KEY-42\",\n  \"fill\": SECRET-VALUE\n}", "line 3, column 11"},
        {"{\"sdkKey\": \"SECRET\t-KEY\"}", "line 1, column 19"},
    };
    for (const BadJson& c : cases) {
        try {
            ExternalJson::Parse(c.text);
            ADD_FAILURE() << "parsed " << c.text;
        } catch (const ExternalJsonError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
            EXPECT_EQ(message.find("SECRET"), std::string::npos) << message;
        }
    }
}

TEST(ExternalJson, AcceptsNestingUpToTheLimit) {
    EXPECT_TRUE(ExternalJson::Parse(Nested(ExternalJson::kMaxDepth)).is_array());
    EXPECT_EQ(ExternalJson::Parse(R"({"a": [1, {"b": 2.5e300}]})")["a"][1]["b"], 2.5e300);
}

TEST(ExternalJson, RefusesDeepNestingHugeNumbersAndBadSyntax) {
    // A depth of 65 is the first one refused. For the numbers, the column is that of the last
    // digit: in "  -1e400" the final 0 stands at column 8.
    const BadJson cases[] = {
        {Nested(ExternalJson::kMaxDepth + 1), "nested deeper than 64"},
        {Nested(100000), "nested deeper than 64"},
        {NestedObjects(100000), "nested deeper than 64"},
        {R"({"length": 1e400})", "beyond the range of a double at line 1, column 16"},
        {"[\n  -1e400]", "beyond the range of a double at line 2, column 8"},
        {R"({"a": )", "not valid JSON: the text ends early"},
    };
    for (const BadJson& c : cases) {
        try {
            ExternalJson::Parse(c.text);
            // Cut short because a nested text here can run to hundreds of thousands of characters.
            ADD_FAILURE() << "parsed " << c.text.substr(0, 40);
        } catch (const ExternalJsonError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

}  // namespace
