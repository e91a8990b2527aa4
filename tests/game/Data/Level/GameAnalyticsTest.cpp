/*
 * Checks how an event's parameters are put together: LogWithMode adds the mode of the loader's
 * world after the caller's own parameters, while Log sends just what it was given.
 */
#include "game/Data/Level/GameAnalytics.h"

#include <gtest/gtest.h>

#include "support/GameDataTest.h"

namespace {

// The game's events, tagged with the current mode where asked.
using GameAnalyticsTest = testsupport::GameDataTest;

TEST_F(GameAnalyticsTest, AnEventWithTheModeNamesTheCurrentWorldsModeLast) {
    AddAnalytics();
    auto roller = MakeWorld("roller");
    roller->IsLvMode = false;
    roller->IsJvMode = true;
    AddLoader(roller);
    game::GameAnalytics::LogWithMode("drop_worker", {{"worker_id", "w1"}});
    game::GameAnalytics::Log("select_event", {{"id", "e1"}});
    // Each parameter reads back as key=value and a space, so comparing the whole string also
    // checks the order and that nothing was added.
    EXPECT_EQ(SentEvents("drop_worker"), std::vector<std::string>{"worker_id=w1 mode=JvMode "});
    EXPECT_EQ(SentEvents("select_event"), std::vector<std::string>{"id=e1 "});
}

}  // namespace
