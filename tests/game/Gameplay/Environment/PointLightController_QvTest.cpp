/*
 * Places lamps at chosen distances from a target and checks which of them a controller keeps
 * switched on as they move, tie or lie out of reach. Build wires up the scene, a frame or a longer
 * step lets the controller choose, and On turns the active lamps into list indices for comparison.
 * A separate test switches a fading light off and on to see where its fade begins again.
 */
#include "game/Gameplay/Environment/PointLightController_Qv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/Gameplay/Environment/DoLightIntensity_Qv.h"
#include "support/EngineTest.h"

namespace {

// Lights on the x axis at the given distances from a target at the origin, checked every 0.5 s.
class PointLights : public testsupport::EngineTest {
protected:
    game::PointLightController_Qv& Build(const std::vector<float>& distances) {
        engine::GameObject& target = engine::GameObject::Create("Player");
        engine::GameObject& go = engine::GameObject::Create("Lights");
        // Inactive while the lights are added, so the controller is activated with a full list.
        // The target follows after activation but before the first StepFrame, when the choice is
        // made.
        go.SetActive(false);
        auto& controller = go.AddComponent<game::PointLightController_Qv>();
        for (size_t i = 0; i < distances.size(); ++i) {
            engine::GameObject& lamp = engine::GameObject::Create("Lamp" + std::to_string(i));
            lamp.transform().SetPosition({distances[i], 0.f, 0.f});
            controller.lights.emplace_back(&lamp.AddComponent<engine::Light>());
        }
        go.SetActive(true);
        controller.target = engine::Ref<engine::Transform>(&target.transform());
        return controller;
    }
    // Indices come out in ascending list order, not by distance, so an expected vector must be
    // written in that order too.
    static std::vector<int> On(const game::PointLightController_Qv& controller) {
        std::vector<int> on;
        for (size_t i = 0; i < controller.lights.size(); ++i) {
            if (controller.lights[i]->gameObject().activeSelf()) on.push_back(static_cast<int>(i));
        }
        return on;
    }
};

TEST_F(PointLights, TheEightNearestWithinReachAreOnAndTheRestOff) {
    // Nine within 30 units (one at exactly 30), three beyond.
    auto& controller = Build({40.f, 5.f, 29.f, 12.f, 31.f, 1.f, 30.f, 8.f, 20.f, 50.f, 3.f, 25.f});
    StepFrame();
    // Sorted by distance the lit ones are 1, 3, 5, 8, 12, 20, 25 and 29, which are indices 5, 10,
    // 1, 7, 3, 8, 11 and 2.
    EXPECT_EQ(On(controller), (std::vector<int>{1, 2, 3, 5, 7, 8, 10, 11})) << "the one at 30 is the ninth";
    EXPECT_EQ(controller.lightOnList.size(), 8u);

    controller.lights[5]->transform().SetPosition({45.f, 0.f, 0.f});
    // Stepping 0.6 s passes the 0.5 s between checks, so the move from 1 to 45 has been noticed.
    StepSeconds(0.6);
    auto on = On(controller);
    EXPECT_EQ(on.size(), 8u);
    EXPECT_NE(std::find(on.begin(), on.end(), 6), on.end()) << "the light at 30 comes on once one leaves";
    EXPECT_EQ(std::find(on.begin(), on.end(), 5), on.end());
}

TEST_F(PointLights, FewerNearLightsLeaveTheFarOnesOffAndATieKeepsListOrder) {
    auto& few = Build({31.f, 10.f, 60.f});
    StepFrame();
    EXPECT_EQ(On(few), std::vector<int>{1});

    // Seven lamps at distance 2 take seven of the eight places, leaving one for the two lamps at
    // 9, indices 7 and 8.
    std::vector<float> tie(7, 2.f);
    tie.push_back(9.f);
    tie.push_back(9.f);
    auto& cut = Build(tie);
    StepFrame();
    const auto on = On(cut);
    EXPECT_NE(std::find(on.begin(), on.end(), 7), on.end());
    EXPECT_EQ(std::find(on.begin(), on.end(), 8), on.end()) << "of two at the cut the earlier stays";
}

TEST_F(PointLights, AFadingLightShownAgainStartsFromDark) {
    engine::GameObject& lamp = engine::GameObject::Create("Lamp");
    lamp.SetActive(false);
    auto& light = lamp.AddComponent<engine::Light>();
    auto& fade = lamp.AddComponent<game::DoLightIntensity_Qv>();
    fade.light = engine::Ref<engine::Light>(&light);
    fade.Intensity = 2.f;
    lamp.SetActive(true);
    StepSeconds(0.3);
    EXPECT_GT(light.intensity, 0.f);
    lamp.SetActive(false);
    // Off and on again without a frame between: the intensity must be 0 at once, before the fade
    // has had time to run.
    lamp.SetActive(true);
    EXPECT_FLOAT_EQ(light.intensity, 0.f);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(light.intensity, 2.f);
}

}  // namespace
