/*
 * Draws the money bar offscreen and compares the pixels with the label's own rectangle. The suite
 * opens offscreen drawing once and closes it at the end, while the fixture sets up the world, the
 * sky and the canvas. The test leaves the label as the only thing drawing, captures the screen,
 * measures what is not black, then moves the bar and captures again.
 */
#include <gtest/gtest.h>

#include "content/Builders/HudWidgets.h"
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GUI/CoinBarBrk_Qv.h"
#include "support/GameDataTest.h"
#include "support/RenderTest.h"

namespace {

// The content's money bar on an overlay canvas of a 1080x1920 screen, over a black sky, drawing.
class HudPicture : public testsupport::GameDataTest {
public:
    static void SetUpTestSuite() { testsupport::OffscreenDrawing::Open(); }
    static void TearDownTestSuite() { testsupport::OffscreenDrawing::Close(); }

protected:
    HudPicture() {
        content::RegisterAll();
        AddLoader(world);
        AddAppManager();
        testsupport::OffscreenDrawing::SetScreen(1080, 1920);
        engine::RenderSettings::SetSkybox(engine::Material::Create("Sky", "Skybox/Cubemap"));
        engine::RenderSettings::skybox()->SetColor(engine::Color::black);
        canvas.AddComponent<engine::Canvas>();
    }
    // Both members are initialised before the constructor body runs, so the body can already pass
    // on the world and add to the canvas.
    std::shared_ptr<game::WorldDataBrk_Qv> world = MakeWorld("lava");
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
};

TEST_F(HudPicture, TheMoneyTextIsDrawnWhereItsRectangleStands) {
    ASSERT_TRUE(testsupport::OffscreenDrawing::IsOpen());
    game::CoinBarBrk_Qv& bar = content::BuildCoinBar(canvas, {0.f, 800.f});
    // Only the label draws: the bar's pictures step aside.
    for (auto* graphic : bar.gameObject().GetComponentsInChildren<engine::Graphic>()) {
        if (graphic != bar.coinText.get()) graphic->SetEnabled(false);
    }
    bar.coinText->color = engine::Color::yellow;
    StepFrame();
    // The loading cover, open over a world that never loads here, stays out of the picture.
    for (auto* other : engine::FindObjectsOfType<engine::Canvas>()) {
        if (other != canvas.GetComponent<engine::Canvas>()) other->gameObject().SetActive(false);
    }
    ASSERT_FALSE(bar.coinText->text.empty());
    const testsupport::Picture picture = testsupport::OffscreenDrawing::CaptureScreen();
    const auto corners = engine::RectTransform::Of(bar.coinText->gameObject()).GetWorldCorners();
    // The sky is black and the label yellow, so whatever is not black is text and these bounds are
    // its extent.
    const engine::Rect drawn = picture.BoundsOfAllBut(engine::Color::black);
    ASSERT_GT(drawn.width, 0.f) << "the money shows";
    // Corner 0 gives the lower limits and corner 2 the upper ones, each loosened by one unit to
    // absorb rounding at the edges.
    EXPECT_GE(drawn.x, corners[0].x - 1.f);
    EXPECT_GE(drawn.y, corners[0].y - 1.f);
    EXPECT_LE(drawn.xMax(), corners[2].x + 1.f);
    EXPECT_LE(drawn.yMax(), corners[2].y + 1.f);
    EXPECT_GT(picture.CountNear(engine::Color::yellow, 0.05f), 50) << "in the label's colour";
    // Moved, it is drawn where it went.
    engine::RectTransform::Of(bar.gameObject()).SetAnchoredPosition({0.f, -600.f});
    StepFrame();
    const testsupport::Picture moved = testsupport::OffscreenDrawing::CaptureScreen();
    // The bar goes from 800 to -600, a shift of -1400, and the text must follow by the same
    // amount.
    EXPECT_NEAR(moved.BoundsOfAllBut(engine::Color::black).y, drawn.y - 1400.f, 1.f);
}

}  // namespace
