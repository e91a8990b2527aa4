/*
 * Instantiates the play HUD from its prefab, without booting a scene, and checks that it holds
 * exactly one clock with its text, two toggles and skip button wired. The fixture registers the
 * content first, before the prefab is looked up.
 */
#include "content/Builders/DayNightViews.h"

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/resources/Prefab.h"
#include "game/GUI/TimeCycleUIK37_Qv.h"
#include "support/EngineTest.h"

namespace {

class DayNightViews : public testsupport::EngineTest {
protected:
    DayNightViews() { content::RegisterAll(); }
};

TEST_F(DayNightViews, TheLavaHudCarriesAClockWithItsTextMarksAndSkipButton) {
    engine::GameObject* hud = engine::Instantiate(engine::Prefab::Find("GUI/PlayGUIBrk_Qv"));
    ASSERT_NE(hud, nullptr);
    const auto clocks = hud->GetComponentsInChildren<game::TimeCycleUIK37_Qv>(true);
    // Has to be an assertion that stops the test, since front() on an empty list is undefined.
    ASSERT_EQ(clocks.size(), 1u);
    const game::TimeCycleUIK37_Qv& clock = *clocks.front();
    EXPECT_TRUE(clock.timeText);
    ASSERT_TRUE(clock.toggler);
    EXPECT_EQ(clock.toggler->toggles.size(), 2u);
    ASSERT_TRUE(clock.skipButton);
    EXPECT_EQ(clock.skipButton->gameObject().name(), content::kSkipTimeButtonName);
}

}  // namespace
