/*
 * Plays the real game under the autoplay for 95 unscaled seconds, then reads the results from the
 * run's tally. The loop has no early exit, so the counts cover the whole run and a second claim or
 * purchase in that time would fail the test too.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/AutoPlay/AutoPlayer.h"
#include "app/AutoPlay/Live/LiveAutoPlay.h"
#include "app/Tally/LiveRunTally.h"
#include "content/Content.h"
#include "engine/core/Time.h"
#include "support/InputDriver.h"
#include "support/ServicesTest.h"

namespace {

class AutoPlayShops : public testsupport::ServicesTest {
protected:
    AutoPlayShops() {
        content::RegisterAll();
        tally.emplace();  // reads the registered content
    }
    std::string Summary(const std::string& key) {
        for (const auto& [label, value] : tally->Describe()) {
            if (label == key) return value;
        }
        return "?";
    }
    // Optional, so that it can be built after the content is registered; a plain member would be
    // built before the constructor's body runs.
    std::optional<app::LiveRunTally> tally;
    app::AutoPlayer player{testsupport::InputDriver::Service(), app::live::Behaviours()};
};

// Through the lava HUD's buttons and the screens' own: today's day, then a skin paid in videos.
TEST_F(AutoPlayShops, ClaimsTheDailyRewardAndBuysASkin) {
    runtime().Boot(content::kBootScene);
    const double end = engine::Time::unscaledTimeAsDouble() + 95.0;
    while (engine::Time::unscaledTimeAsDouble() < end) {
        StepFrame();
        player.AfterFrame();
    }
    EXPECT_EQ(Summary("daily_claimed"), "1");
    EXPECT_EQ(Summary("skins_bought"), "1");
    EXPECT_EQ(engine::Time::timeScale(), 1.f) << "both screens closed behind the autoplay";
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

}  // namespace
