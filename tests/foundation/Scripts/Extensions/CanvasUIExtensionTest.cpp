/*
 * Fades a sprite renderer through the alpha helper and checks that red, green and blue stay as
 * they were.
 */
#include "foundation/Scripts/Extensions/CanvasUIExtension.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class CanvasUIExtensionSprites : public testsupport::EngineTest {};

TEST_F(CanvasUIExtensionSprites, SetAlphaOfASpriteRendererKeepsItsTint) {
    auto& sr = GameObject::Create("Sprite").AddComponent<SpriteRenderer>();
    sr.color = Color(0.2f, 0.4f, 0.6f, 1.f);
    HjExtension::CanvasUIExtension::SetAlpha(sr, 0.25f);
    EXPECT_EQ(sr.color, Color(0.2f, 0.4f, 0.6f, 0.25f));
}

}  // namespace
