/*
 * Checks that an image refers to its material instead of copying it, and that setting one leaves
 * its sprite alone.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/render/Material.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class GraphicMaterialTest : public testsupport::EngineTest {};

TEST_F(GraphicMaterialTest, MaterialIsSharedByHandleAndLeavesTheSprite) {
    Canvas& canvas = uitest::MakeCanvas();
    auto& image = *uitest::MakeRect(canvas.gameObject(), "avatar", {0, 0}, {10, 10}).GetComponent<Image>();
    EXPECT_EQ(image.material, nullptr);  // the default UI look

    image.sprite = Sprite::Named("cat");
    const auto glow = Material::Create("glow", "UI/Glow");
    image.material = glow;
    // Changed after the assignment, so the image sees red only if both handles share one material.
    glow->SetColor(Color::red);

    EXPECT_EQ(image.material->color(), Color::red);
    EXPECT_EQ(image.sprite, Sprite::Named("cat"));
}

}  // namespace
