/*
 * Checks how a cast configuration becomes a world-space line from a target's transform, and what
 * ray, sphere and box casts report for boxes placed ahead of it. The casts are called directly,
 * without stepping a frame.
 */
#include "character_template/Scripts/Ultilities/CastExtensionQx.h"

#include <gtest/gtest.h>

#include "tests/character_template/CharacterTestSupport.h"

using namespace engine;
using namespace SimpleCharacter;
using chartest::MakeBox;

namespace {

class CastExtensionQxTest : public chartest::CharacterTest {};

TEST_F(CastExtensionQxTest, StartPointAndDirectionFollowTheTarget) {
    auto& target = GameObject::Create("Target");
    target.transform().SetPosition({1.f, 0.f, 0.f});
    target.transform().SetEulerAngles({0.f, 90.f, 0.f});  // forward is world +x
    CastConfig config;
    config.StartOffset = {0.f, 1.f, 2.f};
    config.Distance = 3.f;
    const auto [from, to] = CastExtensionQx::GetLine(target.transform(), config);
    // The yaw turns the offset (0, 1, 2) into (2, 1, 0); added to the position (1, 0, 0) this
    // gives (3, 1, 0), and 3 more along +x ends at (6, 1, 0).
    EXPECT_NEAR(Vector3::Distance(from, {3.f, 1.f, 0.f}), 0.f, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(to, {6.f, 1.f, 0.f}), 0.f, 1e-4f);
}

TEST_F(CastExtensionQxTest, EachCastKeepsItsOwnResult) {
    MakeBox("Near", {0.f, 0.f, 2.f}, {1.f, 1.f, 1.f});
    auto& target = GameObject::Create("Target");
    CastConfig ahead;
    ahead.Distance = 5.f;
    CastConfig behind = ahead;
    behind.Angle = {0.f, 180.f, 0.f};
    const CastResultData hit = CastExtensionQx::RayCast(target.transform(), ahead);
    // Both results are read only after this second cast, so a result shared between calls would
    // show up as a lost hit.
    const CastResultData miss = CastExtensionQx::RayCast(target.transform(), behind);
    EXPECT_TRUE(hit.IsHit);
    // The box is 1 deep around z = 2, so its near face is at 1.5.
    EXPECT_NEAR(hit.Hit.point.z, 1.5f, 1e-3f);
    EXPECT_FALSE(miss.IsHit);
}

TEST_F(CastExtensionQxTest, IgnoreTriggerDecidesWhetherVolumesAreHit) {
    MakeBox("Volume", {0.f, 0.f, 2.f}, {1.f, 1.f, 1.f}, true);
    auto& target = GameObject::Create("Target");
    for (const bool ignore : {false, true}) {
        SphereCastConfig config;
        config.Distance = 5.f;
        config.Radius = 0.2f;
        config.IgnoreTrigger = ignore;
        EXPECT_EQ(CastExtensionQx::SphereCast(target.transform(), config).IsHit, !ignore) << ignore;
        BoxCastConfig box;
        box.Distance = 5.f;
        box.BoxSize = {0.2f, 0.2f, 0.2f};
        box.IgnoreTrigger = ignore;
        EXPECT_EQ(CastExtensionQx::BoxCast(target.transform(), box).IsHit, !ignore) << ignore;
    }
}

}  // namespace
