/*
 * Checks how rich-text tags are turned into console output. Render changes hex colour tags into
 * terminal colour codes, or drops them when the target is no terminal, and leaves other tags
 * alone. Plain strips every kind of tag. The last test follows one tagged message through Debug to
 * the log record and to stderr.
 */
#include "engine/core/ConsoleText.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "support/EngineTest.h"

namespace {

using engine::ConsoleText;

// One input with its two expected renderings, for Render called with true and with false.
struct ConsoleCase {
    std::string text;
    std::string onTerminal;
    std::string elsewhere;
};

class ConsoleRendering : public testing::TestWithParam<ConsoleCase> {};

TEST_P(ConsoleRendering, ColoursOnATerminalAndDropsTheTagsElsewhere) {
    EXPECT_EQ(ConsoleText::Render(GetParam().text, true), GetParam().onTerminal);
    EXPECT_EQ(ConsoleText::Render(GetParam().text, false), GetParam().elsewhere);
}

// Each pair of hex digits becomes a decimal channel, so FFEB04 gives 255;235;4, and a fourth pair
// is ignored. Code 39 restores the terminal's default text colour, and it is also added at the end
// when a tag was left open, so the colour cannot leak into later output.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConsoleRendering,
    testing::Values(ConsoleCase{"<color=#FFEB04>[Sheet value] speed</color>",
                                "\x1b[38;2;255;235;4m[Sheet value] speed\x1b[39m", "[Sheet value] speed"},
                    ConsoleCase{"a <color=#ff000080>b</color> c", "a \x1b[38;2;255;0;0mb\x1b[39m c", "a b c"},
                    // A closing tag brings back the colour around it.
                    ConsoleCase{"<color=#FF0000>r<color=#00FF00>g</color>r</color>",
                                "\x1b[38;2;255;0;0mr\x1b[38;2;0;255;0mg\x1b[38;2;255;0;0mr\x1b[39m", "rgr"},
                    ConsoleCase{"<color=#0000FF>open", "\x1b[38;2;0;0;255mopen\x1b[39m", "open"},
                    // Not colour tags of ours: kept as written.
                    ConsoleCase{"<color=red>x</color> <color=#12345>y <b>z</b> 1 < 2",
                                "<color=red>x</color> <color=#12345>y <b>z</b> 1 < 2",
                                "<color=red>x</color> <color=#12345>y <b>z</b> 1 < 2"},
                    ConsoleCase{"plain", "plain", "plain"}));

struct PlainCase {
    std::string text;
    std::string plain;
    // The test framework finds this overload by argument lookup and prints the text in its
    // messages instead of the raw bytes of the struct.
    friend void PrintTo(const PlainCase& c, std::ostream* os) { *os << "'" << c.text << "'"; }
};
class PlainText : public testing::TestWithParam<PlainCase> {};

TEST_P(PlainText, DropsEveryTagAndKeepsTheRest) {
    EXPECT_EQ(ConsoleText::Plain(GetParam().text), GetParam().plain);
}

// Tags are dropped one at a time without matching pairs, so crossed or unclosed ones vanish too. A
// bracket followed by a space, a digit or nothing is ordinary text, and so is one that is never
// closed.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlainText,
    testing::Values(PlainCase{"<rainb>Lucky box</rainb> respawn!", "Lucky box respawn!"},
                    PlainCase{"<rainb><bounce>$50/s</rainb></bounce>", "$50/s"},
                    PlainCase{"<color=#FF0000>NOT</color> <size=40>ENOUGH</size> <#00FF00>MONEY!",
                              "NOT ENOUGH MONEY!"},
                    PlainCase{"<b>a</b> <color=\"red\">b</color>", "a b"},
                    // Not tags: kept as written.
                    PlainCase{"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"}, PlainCase{"<3 <> </> <", "<3 <> </> <"},
                    PlainCase{"a <b", "a <b"}, PlainCase{"", ""}));

TEST(ConsoleText, TheLogRecordKeepsTheTagsAndTheConsoleDropsThem) {
    {
        // The inner block ends this capture before stderr is captured below.
        testsupport::LogCapture log;
        engine::Debug::Log("<color=#00FF00>ready</color>");
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0], "<color=#00FF00>ready</color>");
    }
    testing::internal::CaptureStderr();  // a pipe, not a terminal
    engine::Debug::LogWarning("<color=#00FF00>ready</color>");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[warning] ready\n");
}

}  // namespace
