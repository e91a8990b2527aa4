/*
 * Tests how renderers keep materials in slots: shared ones are stored as given, while material()
 * and materials() swap in a private copy on first access. That copy stays in the slot until
 * another shared material is set. The remaining tests look renderers up by their base type and
 * check that tweens on a sprite end with its object.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class Renderers : public testsupport::EngineTest {
protected:
    // Made anew for each test, since gtest builds a fresh fixture each time, so a colour change
    // cannot leak.
    MaterialPtr shared = Material::Create("Brick");
    MeshRenderer& MakeRenderer(const char* name, std::vector<MaterialPtr> slots) {
        auto& r = GameObject::Create(name).AddComponent<MeshRenderer>();
        r.SetSharedMaterials(std::move(slots));
        return r;
    }
};

TEST_F(Renderers, OwnMaterialIsCopiedOnceAndLeavesTheSharedOneAlone) {
    MeshRenderer& a = MakeRenderer("A", {shared});
    MeshRenderer& b = MakeRenderer("B", {shared});
    const MaterialPtr own = a.material();
    ASSERT_TRUE(own);
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name(), "Brick (Instance)");
    EXPECT_EQ(a.material(), own) << "a second access gives the same copy";
    // Reading material() changes the renderer: from now on sharedMaterial() returns the copy too,
    // while B still points at the original.
    EXPECT_EQ(a.sharedMaterial(), own) << "the copy now fills the slot";
    own->SetColor(Color::red);
    EXPECT_EQ(shared->color(), Color::white);
    EXPECT_EQ(b.sharedMaterial(), shared);
    EXPECT_EQ(b.sharedMaterial()->color(), Color::white);
}

TEST_F(Renderers, OwnMaterialsCopyEverySlotAndKeepEmptySlotsEmpty) {
    const MaterialPtr glass = Material::Create("Glass");
    // The same material sits in slots 0 and 3 to show that copies are made per slot, not per
    // distinct material. The null in slot 1 must keep its place so that the indices still match.
    MeshRenderer& r = MakeRenderer("R", {shared, nullptr, glass, shared});
    const std::vector<MaterialPtr> own = r.materials();
    ASSERT_EQ(own.size(), 4u);
    EXPECT_FALSE(own[1]);
    EXPECT_NE(own[0], shared);
    EXPECT_NE(own[3], shared);
    EXPECT_NE(own[0], own[3]) << "each slot has its own copy";
    EXPECT_EQ(own[2]->name(), "Glass (Instance)");
    // Comparing the vectors compares pointers, so equality means the very same copies came back.
    EXPECT_EQ(r.materials(), own) << "copied once";
    EXPECT_EQ(r.material(), own[0]);
}

TEST_F(Renderers, ANewSharedMaterialIsCopiedAgainOnNextAccess) {
    MeshRenderer& r = MakeRenderer("R", {shared});
    const MaterialPtr first = r.material();
    const MaterialPtr night = Material::Create("Night");
    // This drops the earlier copy from the slot, and the next material() call copies Night
    // instead.
    r.SetSharedMaterial(night);
    EXPECT_EQ(r.sharedMaterial(), night);
    const MaterialPtr second = r.material();
    EXPECT_NE(second, night);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->name(), "Night (Instance)");
}

TEST_F(Renderers, WithoutSlotsThereIsNoMaterial) {
    auto& r = GameObject::Create("Empty").AddComponent<SpriteRenderer>();
    EXPECT_FALSE(r.material());
    EXPECT_FALSE(r.sharedMaterial());
    EXPECT_TRUE(r.materials().empty());
    // Setting a shared material on a renderer without slots creates the first slot.
    r.SetSharedMaterial(shared);
    EXPECT_EQ(r.sharedMaterials(), std::vector<MaterialPtr>{shared});
}

TEST_F(Renderers, EveryKindIsFoundAsARenderer) {
    GameObject& go = GameObject::Create("Kinds");
    go.AddComponent<LineRenderer>();
    go.AddComponent<SpriteRenderer>();
    go.AddComponent<MeshRenderer>();
    EXPECT_EQ(go.GetComponents<Renderer>().size(), 3u);
}

TEST_F(Renderers, SpriteFadeKeepsTheTintAndEndsWithItsObject) {
    GameObject& go = GameObject::Create("Sprite");
    auto& sr = go.AddComponent<SpriteRenderer>();
    sr.color = Color(0.2f, 0.4f, 0.6f, 1.f);
    // With linear easing, half of the second brings alpha from 1 to about 0.5; another curve would
    // give another value.
    Tweens::Fade(sr, 0.f, 1.f).SetEase(Ease::Linear);
    StepSeconds(0.5);
    EXPECT_NEAR(sr.color.a, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(sr.color.g, 0.4f);
    Tweens::ColorTo(sr, Color::blue, 1.f);
    StepFrame();
    // The fade still has about half a second left, so both tweens are running. Their drop to zero
    // below comes from the destroyed object, not from reaching their end.
    EXPECT_EQ(Tweens::ActiveCount(), 2);
    Destroy(go);
    StepFrames(2);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
