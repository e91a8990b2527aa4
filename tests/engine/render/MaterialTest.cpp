/*
 * Exercises a material's named property store and the global shader values with plain tests that
 * need no engine fixture. Values go in through setters, or through Deserialize on parsed JSON, and
 * come out through the getters and HasProperty. Every test builds its own materials; the shader
 * globals are static, so that test uses names of its own.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/render/Shader.h"
#include "engine/resources/DataReader.h"
#include "engine/resources/ResourceError.h"

using namespace engine;

namespace {

TEST(Material, StartsWithWhiteColourAndUntouchedMainTexture) {
    const Material m;
    EXPECT_TRUE(m.HasProperty("_Color"));
    EXPECT_TRUE(m.HasProperty("_MainTex"));
    EXPECT_EQ(m.color(), Color::white);
    EXPECT_EQ(m.mainTextureOffset(), Vector2(0.f, 0.f));
    EXPECT_EQ(m.mainTextureScale(), Vector2(1.f, 1.f));
}

// An unset float reads 0 and an unset colour reads transparent black, but an unset texture scale
// reads (1, 1). Setting only the offset of _Tex2 therefore leaves its scale at (1, 1).
TEST(Material, MissingPropertiesReadZeroUntilSet) {
    Material m;
    EXPECT_FALSE(m.HasProperty("_Blend"));
    EXPECT_EQ(m.GetFloat("_Blend"), 0.f);
    EXPECT_EQ(m.GetColor("_Tint"), Color(0.f, 0.f, 0.f, 0.f));
    EXPECT_EQ(m.GetTextureScale("_Tex2"), Vector2(1.f, 1.f));
    m.SetFloat("_Blend", 0.5f);
    m.SetColor("_Tint", Color::red);
    m.SetTextureOffset("_Tex2", {0.25f, 1.f});
    EXPECT_TRUE(m.HasProperty("_Blend"));
    EXPECT_FLOAT_EQ(m.GetFloat("_Blend"), 0.5f);
    EXPECT_EQ(m.GetColor("_Tint"), Color::red);
    EXPECT_EQ(m.GetVector("_Tint"), Vector4(1.f, 0.f, 0.f, 1.f)) << "a colour is a vector";
    EXPECT_EQ(m.GetTextureOffset("_Tex2"), Vector2(0.25f, 1.f));
    EXPECT_EQ(m.GetTextureScale("_Tex2"), Vector2(1.f, 1.f));
}

TEST(Material, CopyHasItsOwnPropertiesAndIdentity) {
    const MaterialPtr source = Material::Create("Sky", "Skybox/Blend");
    source->SetFloat("_BlendCubemaps", 0.3f);
    // Name, shader and property values are copied, while the instance ID is new. The later writes
    // to the copy must not reach the source's 0.3.
    Material copy(*source);
    copy.SetFloat("_BlendCubemaps", 1.f);
    copy.SetMainTextureOffset({2.f, 0.f});
    EXPECT_EQ(copy.name(), "Sky");
    EXPECT_EQ(copy.shader(), "Skybox/Blend");
    EXPECT_NE(copy.GetInstanceID(), source->GetInstanceID());
    EXPECT_FLOAT_EQ(source->GetFloat("_BlendCubemaps"), 0.3f);
    EXPECT_EQ(source->mainTextureOffset(), Vector2(0.f, 0.f));
}

TEST(Material, TextureSlotsHoldTheirTextureBesideOffsetAndScale) {
    const MaterialPtr sky = Material::Create("Sky", "Skybox/Blend");
    const Texture day("DaySky", 512, 512, Texture::Shape::Cube);
    EXPECT_FALSE(sky->GetTexture("_Tex2"));
    EXPECT_FALSE(sky->HasProperty("_Tex2"));
    // The offset goes in before the texture, so a SetTexture that replaced the whole slot would
    // lose it and fail below.
    sky->SetTextureOffset("_Tex", {0.5f, 0.f});
    sky->SetTexture("_Tex", day);
    EXPECT_EQ(sky->GetTexture("_Tex"), day);
    EXPECT_EQ(sky->GetTextureOffset("_Tex"), Vector2(0.5f, 0.f)) << "setting the texture keeps the offset";
    Material copy(*sky);
    copy.SetTexture("_Tex", Texture("NightSky", 512, 512, Texture::Shape::Cube));
    EXPECT_EQ(sky->GetTexture("_Tex"), day);
    EXPECT_EQ(copy.GetTexture("_Tex").name(), "NightSky");
}

TEST(Material, LoadsShaderColourAndNamedValues) {
    const auto json = nlohmann::json::parse(
        R"({"shader": "Unlit", "color": "#FF000080", "floats": {"_Speed": 2}, "colors": {"_Rim": [0, 1, 0, 1]}})");
    Material m;
    m.Deserialize(DataReader(json, "Mat.json"));
    EXPECT_EQ(m.shader(), "Unlit");
    EXPECT_FLOAT_EQ(m.color().r, 1.f);
    // The alpha byte 0x80 is 128, and 128 / 255 is about 0.502, hence the tolerance around 0.5.
    EXPECT_NEAR(m.color().a, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Speed"), 2.f);
    EXPECT_EQ(m.GetColor("_Rim"), Color::green);
}

TEST(Material, BadNamedValueFailsNamingTheFieldAndStoresNoneOfThem) {
    const auto json = nlohmann::json::parse(R"({"floats": {"_A": 1, "_B": "fast"}})");
    Material m;
    try {
        m.Deserialize(DataReader(json, "Mat.json"));
        FAIL() << "expected a resource error";
    } catch (const ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("floats._B"), std::string::npos) << e.what();
    }
    // _A is valid and is read before _B, so its absence shows that values are held back until the
    // whole block has been read.
    EXPECT_FALSE(m.HasProperty("_A"));
}

TEST(Shader, GlobalsReadWhatWasSetAndZeroOtherwise) {
    // Globals outlast a test, so the zero case needs a name that is not set anywhere.
    EXPECT_EQ(Shader::GetGlobalFloat("_NeverSetGlobal"), 0.f);
    Shader::SetGlobalFloat("_GlobalTimeScale", 12.5f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_GlobalTimeScale"), 12.5f);
}

}  // namespace
