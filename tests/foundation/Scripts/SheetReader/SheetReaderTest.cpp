/*
 * Reading a spreadsheet tab over HTTP is tested here against a local server, along with the
 * lookups on the parsed rows. A read builds an address from key, document and range, fetches it,
 * parses the JSON and hands the result to a callback, which must run once whether the read worked
 * or failed. Failures arrive as data marked as an error with nothing in it. The access key may
 * appear in the request but not in the log or in an address opened for the user.
 */
#include <optional>
#include <string>
#include <vector>

#include "engine/net/UrlOpener.h"
#include "engine/net/WebHosts.h"
#include "foundation/Scripts/SheetReader/SheetReader.h"
#include "support/EngineTest.h"
#include "support/HttpWait.h"
#include "support/LocalHttpServer.h"

using foundation::SheetData;
using foundation::SheetReader;
using testsupport::LocalHttpServer;

namespace {

// Contains "&" and "=", which would split the query string if they were not percent-encoded.
constexpr const char* kKey = "s3cr&t=key";
// The slash in the document ID becomes %2F and the space in the tab name %20, so each stays within
// one path segment.
constexpr const char* kSheetPath = "/v4/spreadsheets/doc%2F1/values/Tab%201";

class SheetReaderTest : public testsupport::EngineTest {
protected:
    SheetReaderTest() {
        // The service address is global state, pointed at the local server here and put back in
        // the destructor so that later tests do not inherit it.
        engine::WebHosts::Edit().spreadsheetServiceUrl = server.Url("");
        engine::UrlOpener::Clear();
    }
    ~SheetReaderTest() override {
        engine::WebHosts::Reset();
        engine::UrlOpener::Clear();
    }

    // Reads "doc/1" / "Tab 1" and returns every callback's data.
    std::vector<SheetData> Read() {
        std::vector<SheetData> calls;
        SheetReader::ReadFromSheet(kKey, "doc/1", "Tab 1",
                                   [&](SheetData data) { calls.push_back(std::move(data)); });
        // The callback holds a reference to the local vector, so the function must not return
        // before an answer has arrived.
        testsupport::StepUntilAnswered(runtime(), [&] { return !calls.empty(); });
        // Extra frames give a wrongly repeated callback the chance to show up as a second entry.
        StepFrames(2);
        return calls;
    }
    // Searches for the start of the key, which has no characters that need encoding, so both the
    // plain and the percent-encoded form would be found.
    void ExpectKeyNeverLogged() const {
        for (const auto& line : log.Lines()) {
            EXPECT_EQ(line.find("s3cr"), std::string::npos) << line;
        }
    }

    LocalHttpServer server;
    testsupport::LogCapture log;
};

TEST_F(SheetReaderTest, LinkEncodesEveryPart) {
    // The "!" and ":" of a cell range are encoded as well, as %21 and %3A.
    EXPECT_EQ(SheetReader::GetLink(kKey, "doc/1", "Tab 1!A1:B2"),
              server.Url("/v4/spreadsheets/doc%2F1/values/Tab%201%21A1%3AB2?key=s3cr%26t%3Dkey"));
}

TEST_F(SheetReaderTest, ReadsRowsAndLogsThemWithoutTheKey) {
    // The three rows cover a padded single value, several values, and a key with no value at all.
    server.Set(kSheetPath, {200,
                            R"({"range":"Tab 1!A1:C3","majorDimension":"ROWS",)"
                            R"("values":[["speed"," 4 "],["tiers","1","2"],["solo"]]})",
                            "application/json", LocalHttpServer::Mode::Normal});
    const auto calls = Read();
    ASSERT_EQ(calls.size(), 1u);
    const SheetData& data = calls[0];
    EXPECT_FALSE(data.IsError());
    EXPECT_EQ(data.range, "Tab 1!A1:C3");
    EXPECT_EQ(data.majorDimension, "ROWS");
    EXPECT_EQ(data.GetValue("speed"), "4");
    EXPECT_EQ(data.GetValues("tiers"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(server.Targets(), std::vector<std::string>{std::string(kSheetPath) + "?key=s3cr%26t%3Dkey"});
    // The log shows the cell as it was received, spaces included, while GetValue above returns it
    // trimmed.
    EXPECT_TRUE(log.Contains("<color=#FFEB04>[Sheet value] speed:  4 </color>"));
    EXPECT_TRUE(log.Contains("[Sheet value] tiers: 1"));
    // A row holding only a key has no value to report and is left out of the log.
    EXPECT_FALSE(log.Contains("[Sheet value] solo"));
    // Addresses are logged up to the path, without the query string that carries the key.
    EXPECT_TRUE(log.Contains("Request data from: " + server.Url(kSheetPath)));
    EXPECT_TRUE(log.Contains("Requested data from: " + server.Url(kSheetPath)));
    ExpectKeyNeverLogged();
}

struct FailureCase {
    const char* name;
    LocalHttpServer::Answer answer;
};
class SheetReaderFailures : public SheetReaderTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(SheetReaderFailures, ReachTheCallbackOnceAsAnErrorWithEmptyData) {
    server.Set(kSheetPath, GetParam().answer);
    const auto calls = Read();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].IsError());
    EXPECT_TRUE(calls[0].values.empty());
    EXPECT_TRUE(calls[0].range.empty());
    // One failure produces one error line, however far the read got before it failed.
    EXPECT_EQ(log.Errors().size(), 1u);
    ExpectKeyNeverLogged();
}

// The cases fail at different stages: the HTTP status, the JSON syntax, the shape of the document,
// the transfer itself. CellObject has a good cell before the bad one, and the result must still be
// empty, so rows are not kept from a reply that is refused. CutShort carries valid JSON in its
// text, so the error has to come from the incomplete transfer.
INSTANTIATE_TEST_SUITE_P(
    Cases, SheetReaderFailures,
    testing::Values(
        FailureCase{"Forbidden",
                    {403, R"({"error":{"code":403}})", "application/json", LocalHttpServer::Mode::Normal}},
        FailureCase{"NotJson", {200, "<html>oops</html>", "text/html", LocalHttpServer::Mode::Normal}},
        FailureCase{"JsonList", {200, "[1,2]", "application/json", LocalHttpServer::Mode::Normal}},
        FailureCase{"RowsNotLists",
                    {200, R"({"values":["a","b"]})", "application/json", LocalHttpServer::Mode::Normal}},
        FailureCase{"CellObject",
                    {200, R"({"values":[["a",{}]]})", "application/json", LocalHttpServer::Mode::Normal}},
        FailureCase{"CutShort",
                    {200, R"({"values":[["a","b"]]})", "application/json", LocalHttpServer::Mode::Truncate}},
        FailureCase{"NoAnswer", {200, "", "text/plain", LocalHttpServer::Mode::Close}}),
    [](const testing::TestParamInfo<FailureCase>& p) { return std::string(p.param.name); });

TEST_F(SheetReaderTest, WithoutAServiceAddressTheCallbackGetsAnError) {
    engine::WebHosts::Edit().spreadsheetServiceUrl.clear();
    const auto calls = Read();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].IsError());
    // The error is raised before anything is sent, so the server sees no request.
    EXPECT_TRUE(server.Targets().empty());
}

TEST_F(SheetReaderTest, EmptySheetIsDataNotAnError) {
    // The reply has no "values" member at all. That means a tab without content, so an empty
    // result must not be treated as a failure.
    server.Set(kSheetPath, {200, R"({"range":"Tab 1!A1:Z1000","majorDimension":"ROWS"})", "application/json",
                            LocalHttpServer::Mode::Normal});
    const auto calls = Read();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(calls[0].IsError());
    EXPECT_TRUE(calls[0].values.empty());
}

TEST_F(SheetReaderTest, OpenLinkLeavesTheKeyOut) {
    // The key is passed in but the opened address has no query part, since it ends up outside the
    // program.
    SheetReader::OpenLink(kKey, "doc/1", "Tab 1");
    EXPECT_EQ(engine::UrlOpener::Opened(), std::vector<std::string>{server.Url(kSheetPath)});
}

TEST(SheetData, LooksUpTrimmedKeys) {
    SheetData data;
    // Keys and cells are trimmed before use, and case matters, so "HP" finds nothing. A repeated
    // key gives GetValue its first row, "10", whereas GetValues joins the "tier" rows in order. A
    // row with a single value, like "pair", is visible to GetValue but gives GetValues nothing.
    // The empty row must not disturb a lookup.
    data.values = {{"  hp ", " 10 "},  {"hp", "20"},  {"tier", " a ", "b "},
                   {"tier", "c", "d"}, {"pair", "x"}, {}};
    EXPECT_EQ(data.GetValue("hp"), "10");
    EXPECT_EQ(data.GetValue("HP"), "");
    EXPECT_EQ(data.GetValues("tier"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(data.GetValue("pair"), "x");
    EXPECT_TRUE(data.GetValues("pair").empty());
    EXPECT_EQ(data.GetValue("missing"), "");
    EXPECT_TRUE(data.GetValues("missing").empty());
}

TEST(SheetData, NumbersAndFlagsInCellsReadAsText) {
    std::string why;
    // Unquoted JSON numbers and booleans are accepted as cells and turned into text; an object in
    // a cell, by contrast, makes the read fail.
    auto data = SheetData::Parse(R"({"values":[["speed",4.5,true]]})", why);
    ASSERT_TRUE(data) << why;
    EXPECT_EQ(data->GetValues("speed"), (std::vector<std::string>{"4.5", "true"}));
}

}  // namespace
