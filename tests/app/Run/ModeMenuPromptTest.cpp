#include "app/Run/ModeMenuPrompt.h"

#include <fstream>
#include <regex>

#include <gtest/gtest.h>

#include "support/EngineTest.h"
#include "tests/app/GameRun.h"

namespace {

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Nothing to tap the menu: said once, with each card's play button on the screen. A script that still
// has a tap to come, or the autoplay, will tap it: nothing is said.
TEST(ModeMenuPrompt, SaysOnceWhatTheMenuWaitsForWhenNothingWillTapIt) {
    testsupport::TempDir dir;
    std::ofstream(dir / "late-tap.txt") << "25 touch down 0 200 800\n25.1 touch up 0\n";
    struct Case {
        std::string args;
        int prompts;
    };
    const std::string run = "--seconds 20 --fixed-dt 0.0166667 --seed 1 --save-dir ";
    for (const Case& c : {Case{run + (dir / "a").string(), 1},
                          Case{run + (dir / "b").string() + " --input " + (dir / "late-tap.txt").string(), 0},
                          Case{run + (dir / "c").string() + " --autoplay", 0}}) {
        const gamerun::Result result = gamerun::Run(c.args);
        ASSERT_EQ(result.exitCode, 0) << result.output;
        EXPECT_EQ(Count(result.output, "[info] The mode menu is open"), c.prompts) << c.args;
        if (c.prompts == 0) continue;
        const std::regex card(R"(\w[\w ]* at \(\d+, \d+\))");
        const std::string line = gamerun::LineOf(result.output, "[info] The mode menu");
        EXPECT_EQ(std::distance(std::sregex_iterator(line.begin(), line.end(), card), std::sregex_iterator()),
                  3)
            << line;
        EXPECT_NE(line.find("--autoplay"), std::string::npos);
        EXPECT_NE(line.find("touch down 0 X Y"), std::string::npos);
    }
}

}  // namespace
