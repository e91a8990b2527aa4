/*
 * Renders small scenes and compares single pixels, colour counts and bounding rectangles with
 * values worked out by hand or by the camera's own projection. A fixture first sets the sky and,
 * where needed, the light or canvas through RenderSettings, which is static state; the test then
 * adds objects, calls Capture() and reads the result with Pixel or CountNear. Those reads see the
 * last capture, so a changed scene needs a new Capture() before it is checked. The lens test
 * instead renders one camera into a texture and reads that back. The literal coordinates assume a
 * picture 160 wide and 120 high with rows counted from the bottom, so (80, 60) is its middle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/WorldPass.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"
#include "support/RenderTest.h"

using namespace engine;
using testsupport::Near;

namespace {

// Flat light: ambient white and no lamps, so a shape shows exactly its colour.
class WorldPicture : public testsupport::RenderTest {
protected:
    // The base set-up runs first and the settings follow. The sky material has to be installed
    // before its colour is set, because the colour is reached through RenderSettings::skybox().
    void SetUp() override {
        RenderTest::SetUp();
        RenderSettings::SetAmbientLight(Color::white);
        RenderSettings::SetSkybox(Material::Create("Sky", "Skybox/Cubemap"));
        RenderSettings::skybox()->SetColor(kSky);
    }
    // The camera keeps its default pose, and the tests place their shapes relative to it: a
    // positive z is in front, a negative z behind.
    Camera& MainCamera() {
        GameObject& go = GameObject::Create("Main Camera");
        go.SetTag("MainCamera");
        return go.AddComponent<Camera>();
    }
    // The object takes its shader's name, which is what lets the lens test recognise a drawn
    // object as "Sphere". The size travels in the material's _Size vector and the transform's
    // scale is left alone, so each shape gets a material of its own.
    GameObject& Shape(const char* shader, Vector3 position, Vector3 size, Color colour, int layer = 0) {
        GameObject& go = GameObject::Create(shader);
        go.SetLayer(layer);
        go.transform().SetPosition(position);
        auto material = Material::Create(shader, shader);
        material->SetColor(colour);
        material->SetVector("_Size", {size.x, size.y, size.z, 0.f});
        go.AddComponent<MeshRenderer>().SetSharedMaterial(material);
        return go;
    }
    // Far enough from the colours of the shapes that a tolerance of 0.02 to 0.05 cannot mistake
    // sky for shape.
    static constexpr Color kSky{0.2f, 0.4f, 0.9f, 1.f};
};

// One placement of a unit box. The name becomes the suffix of the generated test's name, so it
// must be unique and made of letters, digits or underscores, as the test framework demands.
struct BoxCase {
    const char* name;
    Vector3 position;
    bool seen;
};

class RedBox : public WorldPicture, public testing::WithParamInterface<BoxCase> {};

// The red pixels fill the box's silhouette: their bounding rectangle is where the camera projects the
// box's corners, and the middle of the face towards the camera is red.
TEST_P(RedBox, CoversTheRectangleTheCameraProjectsItTo) {
    const BoxCase& c = GetParam();
    const Camera& camera = MainCamera();
    Shape("Box", c.position, Vector3::one, Color::red);
    Capture();
    // The rectangle starts inside out, so the first red pixel sets all four sides. If none is
    // found, x1 stays at -1, which is how the unseen case is told.
    int x0 = kWidth, y0 = kHeight, x1 = -1, y1 = -1;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (!Near(Pixel(x, y), Color::red, 0.02f)) continue;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    }
    // A box behind the camera has no meaningful screen rectangle, so this case ends before any
    // corner is projected.
    if (!c.seen) {
        EXPECT_EQ(x1, -1) << "nothing red";
        return;
    }
    float ex0 = 1e9f, ey0 = 1e9f, ex1 = -1e9f, ey1 = -1e9f;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the corner number choose the sign on each axis: 5 is binary 101,
        // giving x +0.5, y -0.5, z +0.5. Counting from 0 to 7 visits each corner once.
        const Vector3 offset{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f};
        const Vector3 screen = camera.WorldToScreenPoint(c.position + offset);
        ex0 = std::min(ex0, screen.x);
        ey0 = std::min(ey0, screen.y);
        ex1 = std::max(ex1, screen.x);
        ey1 = std::max(ey1, screen.y);
    }
    // Pixel centres sit at half-pixels: a covered pixel's index lies within a pixel of the edge.
    EXPECT_NEAR(x0, ex0, 1.f);
    EXPECT_NEAR(y0, ey0, 1.f);
    // x1 and y1 are the last covered indices, and a pixel reaches one further than its index,
    // hence the added 1 before comparing with the projected right and top edges.
    EXPECT_NEAR(x1 + 1, ex1, 1.f);
    EXPECT_NEAR(y1 + 1, ey1, 1.f);
    // Half a unit towards the camera from the box's centre is the middle of its near face.
    const Vector3 middle = camera.WorldToScreenPoint(c.position - Vector3(0.f, 0.f, 0.5f));
    EXPECT_TRUE(Near(Pixel(static_cast<int>(middle.x), static_cast<int>(middle.y)), Color::red, 0.02f));
    EXPECT_TRUE(Near(Pixel(1, 1), kSky, 0.02f)) << "the sky shows around it";
}

INSTANTIATE_TEST_SUITE_P(Cases, RedBox,
                         testing::Values(BoxCase{"Ahead", {0.f, 0.f, 5.f}, true},
                                         BoxCase{"Aside", {1.5f, 0.f, 5.f}, true},
                                         BoxCase{"BelowAndFar", {0.f, -2.f, 12.f}, true},
                                         BoxCase{"Behind", {0.f, 0.f, -5.f}, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(WorldPicture, NearerShapesHideFartherOnesAndSeeThroughOnesBlend) {
    MainCamera();
    Shape("Box", {0.f, 0.f, 8.f}, {10.f, 4.f, 1.f}, Color::green);
    Shape("Sphere", {0.f, 0.f, 5.f}, Vector3::one, Color::red);
    Shape("Box", {-1.5f, 0.f, 4.f}, {1.f, 1.f, 1.f}, {1.f, 1.f, 1.f, 0.5f});
    Capture();
    // The sphere at z 5 and the wall at z 8 both cover the middle, so depth decides; 20 rows
    // higher only the wall is left.
    EXPECT_TRUE(Near(Pixel(80, 60), Color::red, 0.02f)) << "the sphere stands before the wall";
    EXPECT_TRUE(Near(Pixel(80, 80), Color::green, 0.02f));
    // Half white over the wall's green, drawn after the opaque shapes, its far side culled.
    EXPECT_TRUE(Near(Pixel(48, 60), {0.5f, 1.f, 0.5f, 1.f}, 0.03f)) << Pixel(48, 60).r;
}

TEST_F(WorldPicture, DirectionalLightShadesFacesByTheirAngle) {
    RenderSettings::SetAmbientLight(Color::black);
    MainCamera();
    GameObject& sun = GameObject::Create("Sun");
    sun.transform().SetRotation(
        Quaternion::Euler(0.f, 0.f, 0.f));  // shining along +z, from behind the camera
    // With ambient light black, this lamp is the only source of brightness, so a pixel shows the
    // lamp's share alone.
    sun.AddComponent<Light>().type = LightType::Directional;
    Shape("Box", {0.f, 0.f, 5.f}, Vector3::one, Color::white);
    Capture();
    EXPECT_TRUE(Near(Pixel(80, 60), Color::white, 0.02f));
    // Shining at the camera, the face it sees is in the dark; at 60 degrees, lit by half.
    sun.transform().SetRotation(Quaternion::Euler(0.f, 180.f, 0.f));
    Capture();
    EXPECT_TRUE(Near(Pixel(80, 60), Color::black, 0.02f));
    // The light now makes 60 degrees with the line into the visible face, and cos 60° is 0.5, so
    // white comes out as 0.5 grey. At 180 degrees the cosine is -1, which counts as no light.
    sun.transform().SetRotation(Quaternion::Euler(0.f, 60.f, 0.f));
    Capture();
    EXPECT_TRUE(Near(Pixel(80, 60), {0.5f, 0.5f, 0.5f, 1.f}, 0.02f)) << Pixel(80, 60).r;
}

TEST_F(WorldPicture, FogFadesFarShapesToItsColour) {
    MainCamera();
    Shape("Box", {0.f, 0.f, 50.f}, {10.f, 10.f, 1.f}, Color::red);
    RenderSettings::SetFog(true);
    RenderSettings::SetFogColor(Color::white);
    RenderSettings::SetFogDensity(0.05f);
    Capture();
    // exp(-(0.05 * 49.5)^2) of red left.
    const float left = std::exp(-(0.05f * 49.5f) * (0.05f * 49.5f));
    EXPECT_TRUE(Near(Pixel(80, 60), {1.f, 1.f - left, 1.f - left, 1.f}, 0.02f));
}

TEST_F(WorldPicture, CameraRendersItsLayersIntoItsTextureAndTheReadBackHoldsThePixels) {
    Shape("Sphere", {0.f, 0.f, 3.f}, Vector3::one, Color::yellow, 20);
    Shape("Box", {0.f, 0.f, 2.f}, Vector3::one, Color::red, 0);  // in front, but not on the lens's layer
    auto& lens = GameObject::Create("Lens").AddComponent<Camera>();
    // A single bit for layer 20, so the sphere passes and the box on layer 0 does not, although it
    // is nearer and would otherwise cover the sphere.
    lens.cullingMask = 1 << 20;
    lens.targetTexture = std::make_shared<RenderTexture>(64, 32, 16);
    lens.Render();
    Texture2D picture(64, 32);
    // ReadPixels takes its pixels from the active render texture, so the target has to be active
    // during the read. SetActive is given a raw pointer while the camera's shared pointer keeps
    // the texture alive, so it is set back to null before the texture is released.
    RenderTexture::SetActive(lens.targetTexture.get());
    picture.ReadPixels(Rect(0.f, 0.f, 64.f, 32.f), 0, 0);
    picture.Apply();
    RenderTexture::SetActive(nullptr);
    EXPECT_TRUE(Near(picture.GetPixel(32, 16), Color::yellow, 0.02f));
    EXPECT_TRUE(Near(picture.GetPixel(1, 1), kSky, 0.02f));
    EXPECT_EQ(picture.drawnObjects(), (std::vector<std::string>{"Sphere"}));

    // A part of the target lands where it is asked to.
    Texture2D corner(16, 16);
    RenderTexture::SetActive(lens.targetTexture.get());
    // The copy starts at (24, 8) of the target, so its pixel (8, 8) is the target's (32, 16), the
    // middle of the sphere. Its pixel (0, 0) is the target's (24, 8), near the sphere's outline,
    // where either colour is accepted.
    corner.ReadPixels(Rect(24.f, 8.f, 16.f, 16.f), 0, 0);
    RenderTexture::SetActive(nullptr);
    EXPECT_TRUE(Near(corner.GetPixel(8, 8), Color::yellow, 0.02f));
    EXPECT_TRUE(Near(corner.GetPixel(0, 0), kSky, 0.05f) ||
                Near(corner.GetPixel(0, 0), Color::yellow, 0.05f));
    lens.targetTexture->Release();
}

// A screen overlay of one image under a group, over a black sky.
class GroupAlpha : public testsupport::RenderTest, public testing::WithParamInterface<float> {};

TEST_P(GroupAlpha, FadesEverythingBelowIt) {
    RenderSettings::SetSkybox(Material::Create("Sky", "Skybox/Cubemap"));
    RenderSettings::skybox()->SetColor(Color::black);
    GameObject& canvasObject = GameObject::Create("Canvas");
    canvasObject.AddComponent<Canvas>();
    GameObject& group = GameObject::Create("Group");
    group.transform().SetParent(&canvasObject.transform(), false);
    group.AddComponent<CanvasGroup>().alpha = GetParam();
    GameObject& imageObject = GameObject::Create("Image");
    imageObject.transform().SetParent(&group.transform(), false);
    auto& image = imageObject.AddComponent<Image>();
    image.color = Color::white;
    RectTransform::Of(imageObject).SetSizeDelta({40.f, 40.f});
    Capture();
    const float alpha = GetParam();
    // White at the group's alpha over black leaves alpha in each channel: 0.5 gives 0.5 grey. The
    // image's own colour is opaque, so the fading can come only from the group above it.
    EXPECT_TRUE(Near(Pixel(80, 60), {alpha, alpha, alpha, 1.f}, 0.02f)) << Pixel(80, 60).r;
    if (alpha == 0.f) {
        EXPECT_EQ(CountNear(Color::black), kWidth * kHeight) << "nothing drawn at all";
    }
}

INSTANTIATE_TEST_SUITE_P(Alphas, GroupAlpha, testing::Values(1.f, 0.5f, 0.f));

// Colours a graphic from `bottom` at its lowest vertices to `top` at its highest, as gradients do.
class TestGradient : public BaseMeshEffect {
public:
    Color bottom = Color::red;
    Color top = Color::blue;
    // Two passes: the first finds the vertical extent, the second maps each vertex's height to
    // 0..1 and blends. The vertex colour is replaced, alpha included, not multiplied. An empty
    // mesh passes through both loops untouched.
    void ModifyMesh(VertexHelper& mesh) override {
        float low = 1e9f, high = -1e9f;
        for (const UIVertex& v : mesh.Vertices()) {
            low = std::min(low, v.position.y);
            high = std::max(high, v.position.y);
        }
        for (int i = 0; i < mesh.currentVertCount(); ++i) {
            UIVertex v = mesh.GetUIVertex(i);
            // The lower bound on the divisor keeps a mesh whose vertices share one height from
            // dividing by zero; its vertices then all get the bottom colour. The vertex is a copy,
            // so it takes effect only once written back.
            v.color = Color::Lerp(bottom, top, (v.position.y - low) / std::max(high - low, 1e-6f));
            mesh.SetUIVertex(v, i);
        }
    }
};

// Screen overlays over a black sky.
class OverlayPicture : public testsupport::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        RenderSettings::SetSkybox(Material::Create("Sky", "Skybox/Cubemap"));
        RenderSettings::skybox()->SetColor(Color::black);
        canvas.AddComponent<Canvas>();
    }
    // The position is an offset from the middle of the canvas: {-30, 20} puts the centre of the
    // graphic at (50, 80) on the screen.
    template <typename T>
    T& Add(const char* name, Vector2 position, Vector2 size) {
        GameObject& go = GameObject::Create(name);
        go.transform().SetParent(&canvas.transform(), false);
        auto& graphic = go.AddComponent<T>();
        RectTransform& rect = RectTransform::Of(go);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return graphic;
    }
    // Created while the fixture is constructed, so before SetUp runs; SetUp then gives it its
    // Canvas component, and Add can hang graphics under it.
    GameObject& canvas = GameObject::Create("Canvas");
};

TEST_F(OverlayPicture, AMeshEffectsVertexColoursShow) {
    auto& image = Add<Image>("Bar", {0.f, 0.f}, {100.f, 100.f});
    auto& gradient = image.gameObject().AddComponent<TestGradient>();
    Capture();
    // The image spans rows 10..109; its colour runs from red at the bottom to blue at the top.
    EXPECT_TRUE(Near(Pixel(80, 10), Color::red, 0.02f));
    EXPECT_TRUE(Near(Pixel(80, 109), Color::blue, 0.02f));
    EXPECT_TRUE(Near(Pixel(80, 60), {0.5f, 0.f, 0.5f, 1.f}, 0.02f));
    // Switching the effect off has to bring back the image's untouched white, so the second
    // capture also shows that the mesh is built anew without it.
    gradient.SetEnabled(false);
    Capture();
    EXPECT_TRUE(Near(Pixel(80, 60), Color::white, 0.02f)) << "without the effect the image's own colour";
}

TEST_F(OverlayPicture, ALabelIsDrawnInsideItsRectangleInItsColour) {
    auto& label = Add<Text>("Money", {-30.f, 20.f}, {80.f, 40.f});
    label.text = "$1.5K";
    label.fontSize = 24;
    label.color = Color::yellow;
    label.alignment = TextAnchor::MiddleCenter;
    Capture();
    // The rectangle spans x 10..90 and y 60..100 of the screen.
    const Rect drawn = picture.BoundsOfAllBut(Color::black);
    // Stops the test here if too little was drawn, since the bounds checked below would then say
    // nothing about the label.
    ASSERT_GT(drawn.width, 30.f) << "five glyphs show";
    EXPECT_GE(drawn.x, 10.f);
    EXPECT_LE(drawn.xMax(), 90.f);
    EXPECT_GE(drawn.y, 60.f);
    EXPECT_LE(drawn.yMax(), 100.f);
    EXPECT_NEAR(drawn.center().x, 50.f, 3.f) << "centred across";
    EXPECT_NEAR(drawn.center().y, 80.f, 4.f) << "and up and down";
    EXPECT_GT(CountNear(Color::yellow), 40) << "in the label's colour";

    // The tag colours only the "$"; the "1" after the closing tag returns to the label's yellow,
    // so both colours must be found in one capture.
    label.text = "<color=#00FF00>$</color>1";
    Capture();
    EXPECT_GT(CountNear(Color::green), 10) << "a rich-text colour shows";
    EXPECT_GT(CountNear(Color::yellow), 10);
}

}  // namespace
