/*
 * Checks the meshes that UI graphics build: when they are rebuilt, how effects alter them, which
 * area a filled image covers, how rich text splits into runs and how labels wrap and align. The
 * image tests go through a subclass that counts its builds, so a cached mesh can be told from a
 * rebuilt one. A test changes a property, asks for GetMesh again and inspects vertices or
 * counters. Rectangles are centred on their pivot, so a 100 x 50 image spans -50 to 50 and -25 to
 * 25.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Counts how often its graphic's mesh was built, by the vertices it is handed.
class CountingEffect : public BaseMeshEffect {
public:
    // Works on a copy of each vertex, so the shifted position must be stored back with
    // SetUIVertex. The shift adds to whatever x it is handed, which exposes both effect order and
    // an input that was not reset.
    void ModifyMesh(VertexHelper& mesh) override {
        ++runs;
        for (int i = 0; i < mesh.currentVertCount(); ++i) {
            UIVertex v = mesh.GetUIVertex(i);
            v.position.x += shift;
            mesh.SetUIVertex(v, i);
        }
    }
    int runs = 0;
    float shift = 0.f;
};

// Builds on the base mesh and counts its own builds.
class CountedImage : public Image {
public:
    int builds = 0;

protected:
    // The counter sits in the build hook itself, so calls to GetMesh served from the cached mesh
    // don't raise it.
    void OnPopulateMesh(VertexHelper& mesh) override {
        ++builds;
        Image::OnPopulateMesh(mesh);
    }
};

class GraphicMesh : public testsupport::EngineTest {
protected:
    CountedImage& MakeImage(Vector2 size) {
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        GameObject& go = GameObject::Create("Image");
        go.transform().SetParent(&canvas.transform(), false);
        auto& image = go.AddComponent<CountedImage>();
        RectTransform::Of(go).SetSizeDelta(size);
        return image;
    }
};

// Five builds are expected: the first mesh, the colour, the size, the fill settings and the
// explicit dirty call. Moving the object adds none. No dirty call follows the colour or size
// change, so GetMesh has to notice those itself.
TEST_F(GraphicMesh, RebuildsOnlyWhenWhatItIsBuiltFromChanges) {
    CountedImage& image = MakeImage({100.f, 50.f});
    const VertexHelper& first = image.GetMesh();
    ASSERT_EQ(first.currentVertCount(), 4);
    EXPECT_EQ(first.GetUIVertex(0).position, Vector3(-50.f, -25.f, 0.f));
    image.GetMesh();
    image.transform().SetLocalPosition({30.f, 0.f, 0.f});
    image.GetMesh();
    EXPECT_EQ(image.builds, 1) << "moving the object moves its mesh, it does not rebuild it";

    image.color = Color::red;
    EXPECT_EQ(image.GetMesh().GetUIVertex(2).color, Color::red);
    image.rectTransform().SetSizeDelta({10.f, 10.f});
    EXPECT_EQ(image.GetMesh().GetUIVertex(2).position, Vector3(5.f, 5.f, 0.f));
    // Two changes before one GetMesh cost a single build, since building waits until the mesh is
    // asked for.
    image.SetFillAmount(0.5f);
    image.type = Image::Type::Filled;
    image.GetMesh();
    image.SetVerticesDirty();
    image.GetMesh();
    EXPECT_EQ(image.builds, 5);
}

TEST_F(GraphicMesh, EnabledEffectsRewriteACopyInTheOrderTheyWereAdded) {
    CountedImage& image = MakeImage({100.f, 50.f});
    auto& first = image.gameObject().AddComponent<CountingEffect>();
    auto& second = image.gameObject().AddComponent<CountingEffect>();
    first.shift = 1.f;
    second.shift = 10.f;
    // The left edge at -50 passes through both effects: -50 + 1 + 10 = -39. If the second request
    // worked on the already shifted mesh it would give -28.
    EXPECT_FLOAT_EQ(image.GetMesh().GetUIVertex(0).position.x, -39.f);
    EXPECT_FLOAT_EQ(image.GetMesh().GetUIVertex(0).position.x, -39.f)
        << "each draw starts from the built mesh";
    second.SetEnabled(false);
    EXPECT_FLOAT_EQ(image.GetMesh().GetUIVertex(0).position.x, -49.f);
    // Effects run on each of the three requests, except the disabled one on the last, while the
    // base mesh is built only once.
    EXPECT_EQ(first.runs, 3);
    EXPECT_EQ(second.runs, 2);
    EXPECT_EQ(image.builds, 1);
}

struct FillCase {
    Image::FillMethod method;
    int origin;
    float amount;
    // The filled part of a 100 x 100 rectangle with its pivot in the middle, by its extent.
    float xMin, yMin, xMax, yMax;
};

class ImageFill : public GraphicMesh, public testing::WithParamInterface<FillCase> {};

TEST_P(ImageFill, CoversTheFilledShareFromItsOrigin) {
    const FillCase& c = GetParam();
    CountedImage& image = MakeImage({100.f, 100.f});
    image.type = Image::Type::Filled;
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.SetFillAmount(c.amount);
    const VertexHelper& mesh = image.GetMesh();
    // An empty fill has no triangles and so no extent to measure.
    if (c.amount == 0.f) {
        EXPECT_EQ(mesh.currentIndexCount(), 0);
        return;
    }
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    // Takes in each stored vertex, whether or not a triangle uses it, so a stray vertex outside
    // the filled part fails the check too.
    for (const UIVertex& v : mesh.Vertices()) {
        x0 = std::min(x0, v.position.x);
        y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x);
        y1 = std::max(y1, v.position.y);
    }
    EXPECT_NEAR(x0, c.xMin, 0.01f);
    EXPECT_NEAR(y0, c.yMin, 0.01f);
    EXPECT_NEAR(x1, c.xMax, 0.01f);
    EXPECT_NEAR(y1, c.yMax, 0.01f);
}

using M = Image::FillMethod;
// For the straight fills the extent follows from share times size: a quarter of 100 is 25, so
// origin 0 covers x from -50 to -25 and origin 1 covers 25 to 50 from the other side.
INSTANTIATE_TEST_SUITE_P(Cases, ImageFill,
                         testing::Values(FillCase{M::Horizontal, 0, 0.25f, -50.f, -50.f, -25.f, 50.f},
                                         FillCase{M::Horizontal, 1, 0.25f, 25.f, -50.f, 50.f, 50.f},
                                         FillCase{M::Vertical, 0, 0.5f, -50.f, -50.f, 50.f, 0.f},
                                         FillCase{M::Vertical, 1, 0.5f, -50.f, 0.f, 50.f, 50.f},
                                         // A quarter clockwise from the bottom: the bottom-left quarter.
                                         FillCase{M::Radial360, 0, 0.25f, -50.f, -50.f, 0.f, 0.f},
                                         FillCase{M::Radial360, 0, 1.f, -50.f, -50.f, 50.f, 50.f},
                                         FillCase{M::Radial360, 0, 0.f, 0.f, 0.f, 0.f, 0.f}));

struct RichCase {
    const char* text;
    std::vector<std::string> runs;
    std::vector<Color> colors;
};

class RichTextRuns : public testing::TestWithParam<RichCase> {};

TEST_P(RichTextRuns, SplitByTagsThatChangeTheLook) {
    const RichCase& c = GetParam();
    const auto runs = RichText::Parse(c.text, Color::white, 20, true);
    std::vector<std::string> texts;
    std::vector<Color> colors;
    for (const auto& run : runs) {
        texts.push_back(run.text);
        colors.push_back(run.color);
    }
    EXPECT_EQ(texts, c.runs);
    // An empty colour list means the case checks only the texts, as the animated tag case does.
    if (!c.colors.empty()) {
        EXPECT_EQ(colors, c.colors);
    }
}

// Closing an inner colour returns to the one around it, so r is red after the green g. A closing
// tag with no opener and a colour that can't be read leave the colour at white, but still split x
// from y. An unclosed tag is removed like a closed one.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextRuns,
    testing::Values(
        RichCase{"plain", {"plain"}, {Color::white}},
        RichCase{"a<color=#FF0000>red</color>b", {"a", "red", "b"}, {Color::white, Color::red, Color::white}},
        RichCase{"<color=red><color=#00FF00>g</color>r</color>", {"g", "r"}, {Color::green, Color::red}},
        // The game's animated tags are taken out; text shaped unlike a tag stays.
        RichCase{"<bounce><rainb>+5%</rainb></bounce>", {"+5%"}, {}},
        RichCase{"a < b <> c", {"a < b <> c"}, {Color::white}},
        RichCase{"</color>x<color=nonsense>y", {"x", "y"}, {Color::white, Color::white}},
        RichCase{"<b>unclosed", {"unclosed"}, {Color::white}}));

// Only the tags go; the {0} placeholder has to survive so that the text can still be formatted
// afterwards.
TEST(RichTextStrip, LeavesWhatAPlayerReads) {
    EXPECT_EQ(RichText::Strip("SPEED <bounce><rainb>+{0}%</rainb></bounce>"), "SPEED +{0}%");
    EXPECT_EQ(RichText::Strip("<size=40>big</size> <i>slanted</i>"), "big slanted");
}

TEST_F(GraphicMesh, LabelsWrapInsideTheirRectangleAndAlign) {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& go = GameObject::Create("Label");
    go.transform().SetParent(&canvas.transform(), false);
    auto& label = go.AddComponent<Text>();
    RectTransform::Of(go).SetSizeDelta({120.f, 200.f});
    label.fontSize = 20;
    label.text = "one two three four five";
    // Asks for the mesh on each call, so it reflects the text and alignment set just before.
    const auto extent = [&] {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const UIVertex& v : label.GetMesh().Vertices()) {
            x0 = std::min(x0, v.position.x);
            y0 = std::min(y0, v.position.y);
            x1 = std::max(x1, v.position.x);
            y1 = std::max(y1, v.position.y);
        }
        return Rect(x0, y0, x1 - x0, y1 - y0);
    };
    label.alignment = TextAnchor::UpperLeft;
    const Rect upper = extent();
    // The words have 3 + 3 + 5 + 4 + 4 = 19 letters, which makes 76 vertices.
    EXPECT_EQ(label.GetMesh().currentVertCount(), 19 * 4) << "a quad a letter, none for spaces";
    // The 120 x 200 rectangle runs from -60 to 60 and -100 to 100; the small allowances let glyph
    // quads reach slightly past its edges.
    EXPECT_GE(upper.x, -60.f - 2.f);
    EXPECT_LE(upper.xMax(), 60.f) << "wrapped inside the width";
    EXPECT_LE(upper.yMax(), 100.f);
    EXPECT_GT(upper.height, 40.f) << "on more than one line";
    label.alignment = TextAnchor::LowerRight;
    const Rect lower = extent();
    EXPECT_GE(lower.y, -100.f - 6.f);
    EXPECT_LT(lower.y, -90.f);
    EXPECT_NEAR(lower.xMax(), 60.f, 3.f);
    // Letters start at their top left and go round clockwise, as effects that colour them count corners.
    const VertexHelper& letters = label.GetMesh();
    // Corner 0 is top left, 1 top right, 2 bottom right and 3 bottom left. This differs from the
    // image quad above, whose vertex 0 is the bottom left.
    EXPECT_GT(letters.GetUIVertex(0).position.y, letters.GetUIVertex(3).position.y);
    EXPECT_LT(letters.GetUIVertex(0).position.x, letters.GetUIVertex(1).position.x);
    EXPECT_GT(letters.GetUIVertex(1).position.y, letters.GetUIVertex(2).position.y);
    label.text = "averyveryverylongwordthatcannotwrap";
    EXPECT_GT(extent().width, 120.f) << "a word wider than the rectangle stands alone and overflows";
}

}  // namespace
