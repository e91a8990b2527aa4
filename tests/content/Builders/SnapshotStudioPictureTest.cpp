/*
 * Takes a worker's portrait in the snapshot studio and checks that its pixels carry the model's
 * own colours. The fixture opens offscreen drawing for the suite, lights the scene flat white and
 * builds the studio. The test collects the material colours from a separate copy of the model,
 * asks the factory for the portrait, and counts the pixels close to one of those colours.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/Builders/SnapshotStudio.h"
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Prefab.h"
#include "game/GUI/SnapshotFactory_Qv.h"
#include "game/Player/SkinDataBrk_Qv.h"
#include "support/GameDataTest.h"
#include "support/RenderTest.h"

namespace {

// The collection's portrait studio, drawing.
class StudioPicture : public testsupport::GameDataTest {
public:
    static void SetUpTestSuite() { testsupport::OffscreenDrawing::Open(); }
    static void TearDownTestSuite() { testsupport::OffscreenDrawing::Close(); }

protected:
    // A flat white light, so the portrait shows the model's colours as they are.
    StudioPicture() {
        content::RegisterAll();
        engine::RenderSettings::SetAmbientLight(engine::Color::white);
        content::BuildSnapshotStudio();
        StepFrame();
    }
};

TEST_F(StudioPicture, APortraitsPixelsHoldTheWorkersColours) {
    ASSERT_TRUE(testsupport::OffscreenDrawing::IsOpen());
    auto skin = std::make_shared<game::SkinDataBrk_Qv>();
    skin->ModelTemplate = engine::Prefab::Find("Prefabs/Characters/CharacterNinja");
    auto worker = MakeWorker("ninja", 0);
    worker->Skin = skin;

    // The colours the model is made of, from a copy of its own.
    std::vector<engine::Color> colours;
    engine::GameObject* sample = engine::Instantiate(skin->ModelTemplate);
    ASSERT_NE(sample, nullptr);
    for (auto* renderer : sample->GetComponentsInChildren<engine::MeshRenderer>()) {
        // Renderers without a material have no colour to offer and are passed over; the check
        // below makes sure at least one colour was found.
        if (renderer->sharedMaterial()) colours.push_back(renderer->sharedMaterial()->color());
    }
    // Switched off at once, so the copy is already inactive when the portrait is taken, whenever
    // its destruction takes effect.
    sample->SetActive(false);
    engine::Destroy(*sample);
    ASSERT_FALSE(colours.empty());

    const engine::Texture2DPtr portrait = game::SnapshotFactory_Qv::Ins()->TakeSnapshot(*worker);
    ASSERT_NE(portrait, nullptr);
    ASSERT_FALSE(portrait->rawData().empty()) << "the read-back holds pixels";
    int matching = 0;
    for (int y = 0; y < portrait->height(); ++y) {
        for (int x = 0; x < portrait->width(); ++x) {
            const engine::Color pixel = portrait->GetPixel(x, y);
            for (const engine::Color& colour : colours) {
                // The break after the first match counts a pixel once at most, even if two parts
                // of the model share a colour. The tolerance of 0.02 allows for small rounding in
                // the stored pixels.
                if (testsupport::Near(pixel, colour, 0.02f)) {
                    ++matching;
                    break;
                }
            }
        }
    }
    // One twentieth is 5 percent of the picture: a portrait of 200 by 200 pixels would need more
    // than 40000 / 20 = 2000 matches.
    EXPECT_GT(matching, portrait->width() * portrait->height() / 20) << "the model fills a good part of it";
    EXPECT_EQ(portrait->drawnObjects().empty(), false);
}

}  // namespace
