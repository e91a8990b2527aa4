/*
 * Checks how a level of detail is picked, that a relaunch resets the static render and quality
 * settings, and how a trail gains and loses points. The trail tests move the object and then step
 * one frame, because the trail takes its points during a step.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/LODGroup.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TrailRenderer.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class RenderState : public testsupport::EngineTest {};

struct LodCase {
    float bias;
    float screenHeight;
    // An index into the transition heights; 3 is one past the last and means nothing is drawn.
    int level;
};
class LodBias : public RenderState, public testing::WithParamInterface<LodCase> {};
TEST_P(LodBias, ScalesTheScreenHeightBeforeTheLevelIsPicked) {
    const LodCase& c = GetParam();
    auto& lod = GameObject::Create("Worker").AddComponent<LODGroup>();
    lod.screenRelativeTransitionHeights = {0.5f, 0.2f, 0.05f};
    QualitySettings::SetLodBias(c.bias);
    EXPECT_EQ(lod.LevelForScreenHeight(c.screenHeight), c.level);
}
// The height is multiplied by the bias and takes the first level whose threshold it reaches,
// equality included. 2 x 0.3 = 0.6 reaches 0.5 and gives level 0, 2 x 0.02 = 0.04 misses 0.05 and
// is culled, and 0.5 x 0.6 = 0.3 gives level 1.
INSTANTIATE_TEST_SUITE_P(Cases, LodBias,
                         testing::Values(LodCase{1.f, 0.6f, 0}, LodCase{1.f, 0.5f, 0}, LodCase{1.f, 0.3f, 1},
                                         LodCase{1.f, 0.1f, 2}, LodCase{1.f, 0.01f, 3},  // culled
                                         LodCase{2.f, 0.3f, 0}, LodCase{2.f, 0.03f, 2},
                                         LodCase{2.f, 0.02f, 3}, LodCase{0.5f, 0.6f, 1},
                                         LodCase{-1.f, 0.9f, 3}));  // a negative bias counts as 0

TEST_F(RenderState, EachLaunchStartsFromTheDefaultLook) {
    RenderSettings::SetFog(true);
    RenderSettings::SetFogColor(Color::red);
    RenderSettings::SetSkybox(Material::Create("Night"));
    RenderSettings::SetAmbientLight(Color::black);
    QualitySettings::SetLodBias(2.f);
    Relaunch();
    EXPECT_FALSE(RenderSettings::fog());
    // Only a difference from the colour set above is required, so the default can change without
    // breaking this test.
    EXPECT_NE(RenderSettings::fogColor(), Color::red);
    EXPECT_FALSE(RenderSettings::skybox());
    EXPECT_NE(RenderSettings::ambientLight(), Color::black);
    EXPECT_FLOAT_EQ(QualitySettings::lodBias(), 1.f);
}

class Trails : public RenderState {
protected:
    // Initialised after the base fixture's constructor but before SetUp, so creating objects must
    // already work at that point.
    TrailRenderer& trail = GameObject::Create("Runner").AddComponent<TrailRenderer>();
    void MoveAndStep(float x) {
        trail.transform().SetPosition({x, 0.f, 0.f});
        StepFrame(0.1f);
    }
};

TEST_F(Trails, AddsAPointOnlyOnceTheObjectHasMovedFarEnough) {
    trail.minVertexDistance = 0.5f;
    MoveAndStep(0.f);
    MoveAndStep(0.2f);
    // Distance is measured from the last point kept, at 0, and not from the skipped 0.2. From 0.2
    // the move would be 0.4, too short for a point.
    MoveAndStep(0.6f);
    EXPECT_EQ(trail.positionCount(), 2);
    EXPECT_FLOAT_EQ(trail.GetPosition(1).x, 0.6f);
}

TEST_F(Trails, PointsOlderThanItsTimeFallAwayEvenWhenNotEmitting) {
    trail.time = 0.25f;
    for (int i = 0; i < 5; ++i) MoveAndStep(static_cast<float>(i));
    // After five steps of 0.1 s the points at x = 2, 3 and 4 are 0.2, 0.1 and 0 s old. The one at
    // x = 1 is 0.3 s old, past the 0.25 s limit.
    EXPECT_EQ(trail.positionCount(), 3);
    EXPECT_FLOAT_EQ(trail.GetPosition(0).x, 2.f);
    trail.emitting = false;
    MoveAndStep(10.f);
    MoveAndStep(11.f);
    // Three more steps make even the point at x = 4 0.3 s old, and none was added at 10, 11 or 12.
    MoveAndStep(12.f);
    EXPECT_EQ(trail.positionCount(), 0);
}

TEST_F(Trails, ClearStartsAFreshTrailWhereTheObjectStands) {
    MoveAndStep(0.f);
    MoveAndStep(1.f);
    trail.Clear();
    EXPECT_EQ(trail.positionCount(), 0);
    MoveAndStep(5.f);
    ASSERT_EQ(trail.positionCount(), 1);
    EXPECT_FLOAT_EQ(trail.GetPosition(0).x, 5.f);
}

}  // namespace
