/*
 * Boots each listed world and checks its lamps and its change from day to night. One test aims the
 * lamp culler at every house in turn and counts the lamps in reach and the lamps lit; the other
 * ends the day by hand, then compares the manager's event with the scene's look and the notice
 * board. The fixture registers the content before Boot asks for a scene by name.
 */
#include "content/Builders/DayNightWorld.h"

#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/Gameplay/Environment/DayTimeManager_Qv.h"
#include "game/Gameplay/Environment/PointLightController_Qv.h"
#include "game/Gameplay/Event/NoticeBoard_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "support/EngineTest.h"

namespace {

class DayNightWorld : public testsupport::EngineTest, public testing::WithParamInterface<const char*> {
protected:
    DayNightWorld() { content::RegisterAll(); }
};

// Wherever the player's house falls, the lamps nearest it are what the culler keeps lit.
TEST_P(DayNightWorld, NineLampsAreWithinReachOfEveryHouseAndTheCullerLightsEightOfThem) {
    // Created before Boot so that errors logged during the load are caught too.
    testsupport::LogCapture log;
    runtime().Boot(GetParam());
    StepFrame();
    // The message after << is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    auto* culler = engine::FindObjectOfType<game::PointLightController_Qv>();
    ASSERT_NE(culler, nullptr);
    ASSERT_EQ(culler->lights.size(), size_t(content::kNearLamps + content::kFarLamps));
    for (game::WorkerHouseBrk_Qv* house : engine::FindObjectsOfType<game::WorkerHouseBrk_Qv>()) {
        SCOPED_TRACE(house->name());
        int near = 0;
        for (const auto& light : culler->lights) {
            const float distance =
                engine::Vector3::Distance(light->transform().position(), house->transform().position());
            if (distance <= culler->maxDistance) ++near;
        }
        EXPECT_EQ(near, content::kNearLamps);
        culler->target = engine::Ref<engine::Transform>(&house->transform());
        // Gives the culler time to react to its new target before the lamps are counted.
        StepSeconds(0.6);
        int lit = 0;
        // Counts over all the lamps, near and far, so one left on from the previous house would
        // push the total past the maximum.
        for (const auto& light : culler->lights) lit += light->gameObject().activeSelf() ? 1 : 0;
        EXPECT_EQ(lit, culler->maxActiveLights);
    }
}

TEST_P(DayNightWorld, ANightWearsItsEventsLookAndTheBoardCountsItsEnd) {
    runtime().Boot(GetParam());
    StepFrame();
    auto* manager = game::DayTimeManager_Qv::Ins();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->events, nullptr);
    EXPECT_GE(manager->events->Datas.size(), 2u);
    EXPECT_FLOAT_EQ(manager->totalCycleTime, 60.f);
    // Ends the day at once instead of stepping through its 60 s; the night that follows lasts 30.
    manager->EndCycle();
    StepFrames(5);
    ASSERT_FALSE(manager->IsDay());
    EXPECT_FLOAT_EQ(manager->totalCycleTime, 30.f);
    ASSERT_NE(manager->CurrentEvent, nullptr);
    EXPECT_TRUE(manager->environment && manager->environment->currentEnv) << "the event's object group";
    EXPECT_TRUE(engine::RenderSettings::fog());
    StepFrame();
    const auto* board = engine::FindObjectOfType<game::NoticeBoard_Qv>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->nameText->text, manager->CurrentEvent->Name);
    EXPECT_TRUE(board->timeText->text.starts_with("End in: ")) << board->timeText->text;
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

// The scene names double as test name suffixes, so they have to stay alphanumeric.
INSTANTIATE_TEST_SUITE_P(Worlds, DayNightWorld, testing::Values("LavaWorld", "RollerWorld", "JumpWorld"),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
