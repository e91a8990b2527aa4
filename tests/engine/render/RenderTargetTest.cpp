/*
 * Follows a picture from a camera into a render texture and on into a readable texture, and checks
 * that both kinds of texture are counted and released. Results are compared by the names of the
 * drawn objects, a list the target records and ReadPixels carries over, rather than by pixels.
 * Reading uses the one active target, which must be set before ReadPixels.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class RenderTarget : public testsupport::EngineTest {
protected:
    // Gives an active object with an enabled renderer, so a test can switch off one condition at a
    // time.
    GameObject& Drawn(const std::string& name, int layer, Transform* parent = nullptr) {
        GameObject& go = GameObject::Create(name);
        if (parent) go.transform().SetParent(parent, false);
        go.SetLayer(layer);
        go.AddComponent<MeshRenderer>();
        return go;
    }
    Texture2DPtr ReadBack(RenderTexture& target) {
        auto texture =
            std::make_shared<Texture2D>(target.width(), target.height(), TextureFormat::ARGB32, false);
        // ReadPixels takes no source argument; it reads whichever target is active.
        RenderTexture::SetActive(&target);
        texture->ReadPixels(Rect(0.f, 0.f, float(target.width()), float(target.height())), 0, 0);
        texture->Apply();
        // Cleared so that a later read does not pick up this target by accident.
        RenderTexture::SetActive(nullptr);
        return texture;
    }
};

TEST_F(RenderTarget, CameraDrawsOnlyItsLayersIntoItsTargetAndTheReadBackKeepsThem) {
    GameObject& studio = GameObject::Create("Studio");
    // Only Model meets every condition: World is on the wrong layer, Hidden is inactive and Off
    // has its renderer disabled.
    Drawn("Model", 20, &studio.transform());
    Drawn("World", 0);
    Drawn("Hidden", 20).SetActive(false);
    Drawn("Off", 20).GetComponent<MeshRenderer>()->SetEnabled(false);
    auto& camera = GameObject::Create("Lens").AddComponent<Camera>();
    // The mask holds one bit per layer, so 1 << 20 lets through layer 20 and leaves out layer 0.
    camera.cullingMask = 1 << 20;
    camera.targetTexture = std::make_shared<RenderTexture>(128, 64, 16);
    EXPECT_EQ(camera.pixelWidth(), 128);
    EXPECT_EQ(camera.pixelHeight(), 64);

    camera.Render();
    EXPECT_TRUE(camera.targetTexture->IsCreated()) << "a render creates its target";
    // Objects are recorded by their path from the root, so the parent's name comes first.
    EXPECT_EQ(camera.targetTexture->drawnObjects(), (std::vector<std::string>{"Studio/Model"}));
    const auto picture = ReadBack(*camera.targetTexture);
    EXPECT_EQ(picture->drawnObjects(), (std::vector<std::string>{"Studio/Model"}));
    EXPECT_EQ(picture->format(), TextureFormat::ARGB32);
    EXPECT_FALSE(picture->hasMipChain());
}

TEST_F(RenderTarget, ReadBackNeedsAnActiveTargetThatHoldsTheRectangle) {
    testsupport::LogCapture log;
    RenderTexture target(64, 64, 16);
    // Fills the target without a camera, so an empty result below can only come from a refused
    // read.
    target.StoreRender({"Model"});
    Texture2D texture(64, 64);
    RenderTexture::SetActive(nullptr);
    texture.ReadPixels(Rect(0.f, 0.f, 64.f, 64.f), 0, 0);
    texture.Apply();
    EXPECT_TRUE(texture.drawnObjects().empty());
    RenderTexture::SetActive(&target);
    // The rectangle is 128 wide and the target only 64. The read is refused as a whole, not cut to
    // fit, and logs the second of the two errors.
    texture.ReadPixels(Rect(0.f, 0.f, 128.f, 64.f), 0, 0);
    texture.Apply();
    EXPECT_TRUE(texture.drawnObjects().empty());
    EXPECT_EQ(log.Errors().size(), 2u);
    target.Release();
    EXPECT_EQ(RenderTexture::active(), nullptr) << "a released target is no longer read";
}

TEST_F(RenderTarget, TexturesAndTargetsAreCountedUntilReleased) {
    // The counts are static and may include objects made elsewhere, so the checks are relative to
    // these starting values.
    const int textures = Texture2D::LiveCount();
    const int targets = RenderTexture::CreatedCount();
    {
        auto target = std::make_shared<RenderTexture>(32, 32, 16);
        target->Create();
        // A repeated Create, like the repeated Release below, must not change the count again.
        target->Create();
        EXPECT_EQ(RenderTexture::CreatedCount(), targets + 1);
        auto& raw = GameObject::Create("Portrait").AddComponent<RawImage>();
        raw.texture = std::make_shared<Texture2D>(32, 32);
        // The image holds the only reference to the first texture, so assigning another one
        // destroys it.
        raw.texture = std::make_shared<Texture2D>(32, 32);
        EXPECT_EQ(Texture2D::LiveCount(), textures + 1) << "the replaced texture is released";
        raw.texture.reset();
        EXPECT_EQ(Texture2D::LiveCount(), textures);
        target->Release();
        target->Release();
        EXPECT_EQ(RenderTexture::CreatedCount(), targets);
        // Created once more so that the end of the scope destroys a live target, not one already
        // released.
        target->Create();
    }
    EXPECT_EQ(RenderTexture::CreatedCount(), targets) << "destroying a created target releases it";
}

}  // namespace
