#include "character_template/Scripts/Ground/Spring.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/character_template/CharacterTestSupport.h"

using namespace engine;
using namespace SimpleCharacter;
using chartest::MakeBox;
using chartest::MakeCharacter;
using chartest::MakeFloor;

namespace {

class SpringTest : public chartest::CharacterTest {};

// Top of the pad at y = 0.5; the character drops onto it from 1 unit above.
TEST_F(SpringTest, BouncesOncePerTouchDownToTheHeightOfOneJump) {
    MakeFloor();
    auto& pad = MakeBox("Pad", {0.f, 0.25f, 0.f}, {3.f, 0.5f, 3.f});
    auto& spring = pad.AddComponent<Spring>();
    spring.force = 10.f;
    auto c = MakeCharacter({0.f, 1.5f, 0.f});
    int landings = 0;
    auto sub = c.motion->OnEnterGround.Subscribe([&](const RaycastHit&, float) { ++landings; });
    const float gravity = c.motion->configs->Gravity;

    float peak = 0.f;
    float fastestRise = 0.f;
    bool left = false;
    for (int i = 0; i < 90; ++i) {  // 1.5 s: one bounce up and down
        StepFrame();
        peak = std::max(peak, c.feet().y);
        fastestRise = std::max(fastestRise, c.motion->fallVelocity);
        left = left || c.feet().y > 1.f;
    }
    EXPECT_TRUE(left);
    EXPECT_LE(fastestRise, spring.force + 1e-3f);  // one impulse, never stacked frame after frame
    const float jumpHeight = spring.force * spring.force / (2.f * gravity);
    EXPECT_NEAR(peak, 0.5f + jumpHeight, 0.35f);
    EXPECT_EQ(landings, 0);  // a landing on the pad is not announced
}

TEST_F(SpringTest, ThrowsACharacterThatStartsOnIt) {
    auto& pad = MakeBox("Pad", {0.f, -0.25f, 0.f}, {3.f, 0.5f, 3.f});
    pad.AddComponent<Spring>().force = 8.f;
    auto c = MakeCharacter({0.f, 0.f, 0.f});
    StepFrames(2);
    EXPECT_TRUE(StepUntil([&] { return c.feet().y > 1.f; }, 1.0));
}

}  // namespace
