/*
 * Runs three renderer animations through simulated frames and checks what they leave behind: a
 * sprite's alpha, a material's texture offset, a sprite's colour. The tests build an inactive
 * object, add and configure the components, then activate it, which starts the animation without a
 * Play call. StepFrame and StepSeconds then move the clock while values are sampled mid-way, at
 * the end and after Stop. Tween lookups and captured log lines show whether anything is still
 * running or was reported.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "foundation/Scripts/Animations/ColoringAnim.h"
#include "foundation/Scripts/Animations/FadingSpriteRenderer.h"
#include "foundation/Scripts/Animations/MaterialOffsetAnim.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class RendererAnims : public testsupport::EngineTest {
protected:
    // Inactive, so fields can be set before the creation step, as a template would.
    GameObject& Make() {
        GameObject& go = GameObject::Create("Anim");
        go.SetActive(false);
        return go;
    }
};

TEST_F(RendererAnims, FadingSpritePulsesOnTheRealClockAndStopsAtFull) {
    GameObject& go = Make();
    auto& sr = go.AddComponent<SpriteRenderer>();
    sr.color = Color(0.2f, 0.4f, 0.6f, 1.f);
    auto& fading = go.AddComponent<HjExtension::Animation::FadingSpriteRenderer>();
    fading.mainSR = &sr;
    fading.timeDo = 0.5f;
    fading.timeDo2 = 0.5f;
    fading.fade = 0.2f;
    fading.loop = -1;
    // Scaled time stands still from here on, so a change in alpha can only come from real time.
    Time::SetTimeScale(0.f);
    go.SetActive(true);
    StepFrame();
    EXPECT_NEAR(sr.color.a, 0.2f, 0.02f) << "starts from the faded alpha";
    StepSeconds(0.5);
    EXPECT_NEAR(sr.color.a, 1.f, 0.02f) << "full after timeDo, while time scale is 0";
    StepSeconds(0.5);
    EXPECT_NEAR(sr.color.a, 0.2f, 0.02f);
    StepSeconds(0.25);
    EXPECT_GT(sr.color.a, 0.3f) << "endless: a second cycle rises again";
    // Green keeps its starting value, which shows that the pulse touches alpha alone.
    EXPECT_FLOAT_EQ(sr.color.g, 0.4f);
    fading.Stop();
    EXPECT_FLOAT_EQ(sr.color.a, 1.f);
    EXPECT_EQ(Tweens::Kill(fading.GetInstanceID()), 0) << "its tweens are gone";
    // A tween that outlived Stop would pull alpha below 1 again during these frames.
    StepFrames(3);
    EXPECT_FLOAT_EQ(sr.color.a, 1.f);
}

// Timings, fade and loop stay at their defaults. Alpha has settled at 0.5 by 2.2 s, and a further
// second would expose a second cycle by moving it.
TEST_F(RendererAnims, FadingSpriteWithDefaultLoopRunsOneCycle) {
    GameObject& go = Make();
    auto& fading = go.AddComponent<HjExtension::Animation::FadingSpriteRenderer>();
    fading.mainSR = &go.AddComponent<SpriteRenderer>();
    go.SetActive(true);
    StepSeconds(2.2);
    EXPECT_NEAR(fading.mainSR->color.a, 0.5f, 0.01f);
    StepSeconds(1.0);
    EXPECT_NEAR(fading.mainSR->color.a, 0.5f, 0.01f) << "no second cycle";
}

// The single expected warning covers activation, Play and Stop together, so repeated calls on an
// unconfigured component do not flood the log.
TEST_F(RendererAnims, FadingSpriteWithoutRendererWarnsOnceAndDoesNothing) {
    testsupport::LogCapture log;
    GameObject& go = Make();
    auto& fading = go.AddComponent<HjExtension::Animation::FadingSpriteRenderer>();
    go.SetActive(true);
    StepFrame();
    fading.Play();
    fading.Stop();
    EXPECT_EQ(log.Count("has no sprite renderer"), 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

struct OffsetCase {
    bool useSpecific;
    int index;
    int moved;  // slot expected to scroll, -1 for none
};
class MaterialOffsets : public RendererAnims, public testing::WithParamInterface<OffsetCase> {};
// A speed of (1, -2) over 0.5 s gives an offset of (0.5, -1). Both slots begin with the same
// material object, so writing to it directly would scroll both slots and `shared` at once; the
// zero offsets checked below rule that out.
TEST_P(MaterialOffsets, ScrollsOnlyTheChosenOwnMaterial) {
    const OffsetCase& c = GetParam();
    testsupport::LogCapture log;
    const MaterialPtr shared = Material::Create("Belt");
    GameObject& go = Make();
    auto& mesh = go.AddComponent<MeshRenderer>();
    mesh.SetSharedMaterials({shared, shared});
    auto& anim = go.AddComponent<foundation::MaterialOffsetAnim>();
    anim.deltaSpeed = {1.f, -2.f};
    anim.useSpecificMaterial = c.useSpecific;
    anim.materialIndex = c.index;
    go.SetActive(true);
    StepSeconds(0.5);
    // This holds for the bad indices too: the animation counts as playing although it moves
    // nothing.
    EXPECT_TRUE(anim.isPlaying());
    // Read after the run, because the scrolled slot no longer holds `shared` by then.
    const auto slots = mesh.sharedMaterials();
    for (int i = 0; i < 2; ++i) {
        const Vector2 offset = slots[static_cast<size_t>(i)]->mainTextureOffset();
        if (i == c.moved) {
            EXPECT_NEAR(offset.x, 0.5f, 0.02f);
            EXPECT_NEAR(offset.y, -1.f, 0.04f);
        } else {
            EXPECT_EQ(offset, Vector2(0.f, 0.f)) << "slot " << i;
        }
    }
    EXPECT_EQ(shared->mainTextureOffset(), Vector2(0.f, 0.f)) << "the shared material never moves";
    const std::string warning = "Material index " + std::to_string(c.index) + " is out of range!";
    // Many frames have passed, yet a bad index is reported once and not once per frame.
    EXPECT_EQ(log.Count(warning), c.moved < 0 ? 1 : 0);
}
// Two slots make 0 and 1 the valid indices. The first case shows that index 1 is ignored while
// useSpecificMaterial is false, so slot 0 scrolls; -1 and 2 lie just outside the range on either
// side.
INSTANTIATE_TEST_SUITE_P(Cases, MaterialOffsets,
                         testing::Values(OffsetCase{false, 1, 0}, OffsetCase{true, 1, 1},
                                         OffsetCase{true, -1, -1}, OffsetCase{true, 2, -1}));

// Half a second at scale 0 adds nothing and half a second at scale 1 adds 0.5, so the offset
// follows game time, unlike the sprite fade.
TEST_F(RendererAnims, MaterialOffsetFollowsScaledTimeAndStops) {
    GameObject& go = Make();
    auto& mesh = go.AddComponent<MeshRenderer>();
    mesh.SetSharedMaterial(Material::Create("Belt"));
    auto& anim = go.AddComponent<foundation::MaterialOffsetAnim>();
    anim.deltaSpeed = {1.f, 0.f};
    go.SetActive(true);
    Time::SetTimeScale(0.f);
    StepSeconds(0.5);
    EXPECT_EQ(mesh.material()->mainTextureOffset().x, 0.f);
    Time::SetTimeScale(1.f);
    StepSeconds(0.5);
    anim.Stop();
    // Stop leaves the offset where it was; it does not return to 0.
    const float stopped = mesh.material()->mainTextureOffset().x;
    EXPECT_NEAR(stopped, 0.5f, 0.02f);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(mesh.material()->mainTextureOffset().x, stopped);
}

TEST_F(RendererAnims, ColoringPrefersTheSpriteRendererOverTheImage) {
    GameObject& go = Make();
    auto& sr = go.AddComponent<SpriteRenderer>();
    auto& image = go.AddComponent<Image>();
    auto& anim = go.AddComponent<foundation::ColoringAnim>();
    anim.timeDo = 0.5f;
    anim.colors = {Color::red, Color::blue};
    go.SetActive(true);
    EXPECT_TRUE(anim.spriteRenderer);
    EXPECT_FALSE(anim.image) << "the image is looked up only without a sprite renderer";
    // Each colour takes timeDo, so 0.52 s is just past the end of the first step and 1.02 s just
    // past the second. Green tells white (1) from red (0), and blue tells red from blue.
    StepSeconds(0.52);
    EXPECT_LT(sr.color.g, 0.05f) << "white to red";
    StepSeconds(0.5);
    EXPECT_GT(sr.color.b, 0.9f) << "then to blue";
    EXPECT_EQ(image.color, Color::white);
    anim.Stop();
    EXPECT_FALSE(Tweens::IsTweening(anim.ID()));
}

}  // namespace
