#include "app/Run/RunReport.h"

#include <sstream>

#include <gtest/gtest.h>

#include "support/EngineTest.h"
#include "tests/app/GameRun.h"

namespace {

// A script author's view of the world as it goes: where the player, his way home and the nearest field
// worker are, what he carries and which way the stick's "up" walks.
TEST(RunReport, ReportsWhereThingsAreAtTheAskedInterval) {
    testsupport::TempDir dir;
    const gamerun::Result run = gamerun::Run(
        "--seconds 20 --fixed-dt 0.0166667 --seed 1 --autoplay --report-every 4 "
        "--save-dir " +
        dir.path().string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::istringstream lines(run.output);
    std::vector<std::string> reports;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("[report]", 0) == 0) reports.push_back(line);
    }
    ASSERT_EQ(reports.size(), 5u) << run.output;
    EXPECT_EQ(reports[0].rfind("[report] time=4.00s player=(", 0), 0u) << reports[0];
    for (const char* key :
         {" door=(", " deposit=(", " nearest_worker=", " worker_at=(", " carrying=", " view=("})
        EXPECT_NE(reports.back().find(key), std::string::npos) << key << " in " << reports.back();
    EXPECT_EQ(
        gamerun::Run("--frames 60 --fixed-dt 0.1 --save-dir " + (dir / "b").string()).output.find("[report]"),
        std::string::npos)
        << "only when asked";
}

}  // namespace
