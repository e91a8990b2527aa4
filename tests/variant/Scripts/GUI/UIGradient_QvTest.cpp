/*
 * Checks the colours that the gradient components write into UI meshes. A test sets two colours
 * and an angle, asks the graphic for its mesh and compares each vertex with a colour worked out
 * from the gradient's formula. The image gradient places a vertex by its position in the whole
 * rect, the text gradient by its corner within its own letter. The helper maths and the
 * hue-cycling text are tested on their own.
 */
#include "variant/Scripts/GUI/UIGradient_Qv.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"
#include "support/EngineTest.h"
#include "variant/Scripts/GUI/HueText_Qv.h"
#include "variant/Scripts/GUI/UIGradientUtils_Qv.h"
#include "variant/Scripts/GUI/UITextGradient_Qv.h"

namespace {
using engine::Color;
using engine::Color32;
using engine::UIVertex;
using engine::Vector2;
using variant::UIGradientUtils_Qv;

// The two ends share no colour channel, so in a mix red reads as t and blue as 1 - t.
const Color kTop{1.f, 0.f, 0.f, 1.f};     // m_color1
const Color kBottom{0.f, 0.f, 1.f, 1.f};  // m_color2

// The colour the gradient's formula gives at `t` over a vertex colour, as bytes.
Color32 Expected(float t, Color vertex = Color::white) {
    // Corners can fall outside 0 to 1 at slanted angles and then take the plain end colour. At t =
    // 0.25 over white the result is a quarter red and three quarters blue, with full alpha. The
    // product is turned into bytes last, so it can be compared exactly with the mesh's bytes.
    const float clamped = std::fmin(std::fmax(t, 0.f), 1.f);
    return Color32((kBottom + (kTop - kBottom) * clamped) * vertex);
}

class UIGradient : public testsupport::EngineTest {
protected:
    // Each call makes a canvas of its own, and the size is set once the object hangs under it.
    engine::GameObject& OnCanvas(const char* name, Vector2 size) {
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& go = engine::GameObject::Create(name);
        go.transform().SetParent(&canvas.transform(), false);
        engine::RectTransform::Of(go).SetSizeDelta(size);
        return go;
    }
};

TEST_F(UIGradient, ColoursEachCornerOfAnImageByWhereItFallsAlongTheAngle) {
    // The panel is twice as wide as it is high, so the two cases at 30 degrees, with and without
    // the ratio ignored, really differ.
    auto& go = OnCanvas("Panel", {200.f, 100.f});
    auto& image = go.AddComponent<engine::Image>();
    auto& gradient = go.AddComponent<variant::UIGradient_Qv>();
    gradient.m_color1 = kTop;
    gradient.m_color2 = kBottom;
    const struct {
        float angle;
        bool ignoreRatio;
    } cases[] = {{0.f, true}, {90.f, true}, {30.f, true}, {30.f, false}, {180.f, true}};
    for (const auto& c : cases) {
        gradient.m_angle = c.angle;
        gradient.m_ignoreRatio = c.ignoreRatio;
        const engine::Rect rect = image.rectTransform().rect();
        Vector2 dir = UIGradientUtils_Qv::RotationDir(c.angle);
        // The direction is corrected for the rect's shape only when the ratio counts, and before
        // the matrix is built from it.
        if (!c.ignoreRatio) dir = UIGradientUtils_Qv::CompensateAspectRatio(rect, dir);
        const auto m = UIGradientUtils_Qv::LocalPositionMatrix(rect, dir);
        const engine::VertexHelper& mesh = image.GetMesh();
        ASSERT_EQ(mesh.currentVertCount(), 4);
        for (int i = 0; i < 4; ++i) {
            const UIVertex v = mesh.GetUIVertex(i);
            // The formula written out: the matrix's second row with the corner's position.
            const float t = m.m12 + v.position.x * m.m10 + v.position.y * m.m11;
            EXPECT_EQ(Color32(v.color), Expected(t)) << c.angle << " corner " << i;
        }
    }
    // These two angles are checked by the sign of the position alone, without the helper maths, so
    // an error shared by helper and component would still show. The corners lie on both sides of
    // zero, which makes the sign tell top from bottom and right from left.
    gradient.m_angle = 0.f;
    gradient.m_ignoreRatio = true;
    for (const UIVertex& v : image.GetMesh().Vertices())
        EXPECT_EQ(Color32(v.color), Color32(v.position.y > 0.f ? kTop : kBottom)) << "bottom up at 0";
    gradient.m_angle = 90.f;
    for (const UIVertex& v : image.GetMesh().Vertices())
        EXPECT_EQ(Color32(v.color), Color32(v.position.x > 0.f ? kTop : kBottom)) << "left to right at 90";
}

TEST_F(UIGradient, LaysItsColoursOverTheGraphicsOwnAndWhiteChangesNothing) {
    auto& go = OnCanvas("Panel", {100.f, 100.f});
    auto& image = go.AddComponent<engine::Image>();
    const Color tint{0.5f, 0.8f, 1.f, 0.6f};
    image.color = tint;
    auto& gradient = go.AddComponent<variant::UIGradient_Qv>();
    // The gradient still has its initial colours here, and they must leave the tint as it was.
    for (const UIVertex& v : image.GetMesh().Vertices()) EXPECT_EQ(Color32(v.color), Color32(tint));
    gradient.m_color1 = kTop;
    gradient.m_color2 = kBottom;
    // The colours are multiplied: the tint (0.5, 0.8, 1, 0.6) gives (0.5, 0, 0, 0.6) at the top
    // and (0, 0, 1, 0.6) at the bottom, so the graphic's own alpha is kept.
    for (const UIVertex& v : image.GetMesh().Vertices())
        EXPECT_EQ(Color32(v.color), Expected(v.position.y > 0.f ? 1.f : 0.f, tint));
    // Switching the component off must bring back the plain tint in the next mesh, with nothing
    // left of the gradient.
    gradient.SetEnabled(false);
    for (const UIVertex& v : image.GetMesh().Vertices()) EXPECT_EQ(Color32(v.color), Color32(tint));
}

TEST_F(UIGradient, TheTextGradientGivesEveryLetterTheWholeGradientWhateverItsSize) {
    auto& go = OnCanvas("Label", {400.f, 100.f});
    auto& label = go.AddComponent<engine::Text>();
    // The space gets no quad, so these four characters make three quads and twelve vertices.
    label.text = "Ab c";
    label.fontSize = 40;
    auto& gradient = go.AddComponent<variant::UITextGradient_Qv>();
    gradient.m_color1 = kTop;
    gradient.m_color2 = kBottom;
    const auto check = [&](float angle) {
        gradient.m_angle = angle;
        const engine::VertexHelper& mesh = label.GetMesh();
        // A failed assertion leaves only the lambda, so the remaining angles are still checked.
        ASSERT_EQ(mesh.currentVertCount(), 3 * 4) << "a quad a letter";
        const Vector2 dir = UIGradientUtils_Qv::RotationDir(angle);
        for (int i = 0; i < mesh.currentVertCount(); ++i) {
            const Vector2 p = UIGradientUtils_Qv::VerticePositions[static_cast<size_t>(i % 4)];
            // With a direction of (1, 0) this comes down to p.y, with (0, 1) to p.x. At 45 degrees
            // the corner (1, 1) gives about 1.21 and (0, 0) about -0.21, which Expected clamps to
            // the end colours.
            const float t = dir.y * p.x + dir.x * p.y - (0.5f * dir.y + 0.5f * dir.x - 0.5f);
            EXPECT_EQ(Color32(mesh.GetUIVertex(i).color), Expected(t)) << angle << " vertex " << i;
        }
    };
    check(0.f);
    check(90.f);
    check(45.f);
    // Each letter's quad starts at its top left, so at 0 its top is m_color1 and its foot m_color2.
    gradient.m_angle = 0.f;
    const engine::VertexHelper& mesh = label.GetMesh();
    for (int quad = 0; quad < 3; ++quad) {
        // A quad's vertex 0 is its top left and vertex 3 its bottom left, so the third letter is
        // read at 8 and 11.
        const UIVertex topLeft = mesh.GetUIVertex(quad * 4);
        const UIVertex bottomLeft = mesh.GetUIVertex(quad * 4 + 3);
        EXPECT_GT(topLeft.position.y, bottomLeft.position.y);
        EXPECT_EQ(Color32(topLeft.color), Color32(kTop));
        EXPECT_EQ(Color32(bottomLeft.color), Color32(kBottom));
    }
}

TEST(UIGradientUtils, MixesAndMeasuresUnclamped) {
    // Equal ends would divide by zero and must give 0. Beyond the end the result goes on growing:
    // (5 - 2) / (4 - 2) = 1.5.
    EXPECT_FLOAT_EQ(UIGradientUtils_Qv::InverseLerp(2.f, 2.f, 5.f), 0.f);
    EXPECT_FLOAT_EQ(UIGradientUtils_Qv::InverseLerp(2.f, 4.f, 5.f), 1.5f);
    const UIGradientUtils_Qv::Matrix2x3 m{1.f, 2.f, 3.f, 4.f, 5.f, 6.f};
    // The first row gives 1 - 2 + 3 = 2 and the second 4 + 5 + 6 = 15.
    const Vector2 product = m * Vector2(1.f, 1.f);
    EXPECT_FLOAT_EQ(product.x, 3.f + 1.f - 2.f) << "the first row's minus";
    EXPECT_FLOAT_EQ(product.y, 6.f + 4.f + 5.f);
    // A zero direction has no length to scale by and must come back as zero.
    EXPECT_EQ(
        UIGradientUtils_Qv::CompensateAspectRatio(engine::Rect(0.f, 0.f, 10.f, 10.f), Vector2(0.f, 0.f)),
        Vector2(0.f, 0.f));
    const Color mixed =
        UIGradientUtils_Qv::Bilerp(Color::black, Color::white, Color::red, Color::blue, Vector2(0.5f, 1.f));
    EXPECT_FLOAT_EQ(mixed.r, 0.5f);
    EXPECT_FLOAT_EQ(mixed.b, 0.5f);

    UIVertex a{{0.f, 0.f, 0.f}, Color32(0, 100, 200, 255), {0.f, 0.f}};
    UIVertex b{{10.f, 20.f, 0.f}, Color32(255, 101, 0, 255), {1.f, 1.f}};
    UIVertex c;
    // Halfway, the bytes are 127.5, 100.5 and 100, so the first two show that fractions are
    // dropped and not rounded.
    UIGradientUtils_Qv::Lerp(a, b, 0.5f, c);
    EXPECT_FLOAT_EQ(c.position.y, 10.f);
    EXPECT_FLOAT_EQ(c.uv0.x, 0.5f);
    EXPECT_EQ(Color32(c.color), Color32(127, 100, 100, 255)) << "each byte truncated";
    // At 2 the position runs on past b: 0 + 2 * 10 = 20.
    UIGradientUtils_Qv::Lerp(a, b, 2.f, c);
    EXPECT_FLOAT_EQ(c.position.x, 20.f) << "unclamped";
}

TEST_F(UIGradient, AHueTextComesBackToItsColourAfterOneTurn) {
    auto& go = engine::GameObject::Create("Title");
    auto& label = go.AddComponent<engine::Text>();
    auto& hue = go.AddComponent<variant::HueText_Qv>();
    hue.text = label;
    // Half a turn a second makes the two seconds below one full turn. One frame is stepped first
    // so that the starting colour is one the component has set.
    hue.speed = 0.5f;
    StepFrames(1);
    const Color first = label.color;
    const float startHue = hue.hue;
    StepSeconds(2.0);
    EXPECT_NEAR(hue.hue, startHue, 0.02f);
    EXPECT_NEAR(label.color.r, first.r, 0.1f);
    EXPECT_NEAR(label.color.g, first.g, 0.1f);
    EXPECT_NEAR(label.color.b, first.b, 0.1f);
    // Without wrapping, the hue would end a whole turn above its start; it has to stay between 0
    // and 1.
    EXPECT_GE(hue.hue, 0.f);
    EXPECT_LE(hue.hue, 1.f);
}

}  // namespace
