/*
 * Ends day and night phases on a simulated clock and checks what the change does to the sky
 * material, the global ambient colour and a light's intensity. The constructor builds the blender,
 * the light and the cycle before the manager that reacts to them, then runs one frame so the day
 * look is already in place. From there a test ends a phase or calls the manager directly, steps
 * time to the middle or just past the end of a transition, and reads the result. Values in motion
 * are compared with a tolerance or bounds, finished ones mostly exactly.
 */
#include "game/Gameplay/Environment/EnvironmentManagerK37_Qv.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/input/InputService.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/Gameplay/Environment/CustomBlenderK37_Qv.h"
#include "support/DayNightTest.h"

namespace {
using game::CustomBlenderK37_Qv;
using game::EnvironmentDataK37_Qv;

// A blender with a linear blend, a main light with its smoother, and a manager with a day look and a
// night look blending over 2 s, all following a day of 60 s and a night of 30 s.
class EnvironmentLook : public testsupport::DayNightTest {
protected:
    EnvironmentLook() {
        // The object is inactive while the blender gets its material and texture, so the component
        // first becomes active with both fields set.
        engine::GameObject& sky = engine::GameObject::Create("Sky");
        sky.SetActive(false);
        blender = &sky.AddComponent<CustomBlenderK37_Qv>();
        blender->blendMaterial = engine::Material::Create("SkyBlend", "Skybox/Blend");
        blender->defaultTexture = engine::Texture("Dawn", 8, 8, engine::Texture::Shape::Cube);
        sky.SetActive(true);

        light = &engine::GameObject::Create("Sun").AddComponent<engine::Light>();
        smoother = &light->gameObject().AddComponent<game::EnvironmentLightK37_Qv>();
        smoother->_light = engine::Ref<engine::Light>(light);
        smoother->intensityUpdateSpeed = 2.f;

        dayTime = &AddDayTime(MakeEvents(1));
        look = &engine::GameObject::Create("Environment").AddComponent<game::EnvironmentManagerK37_Qv>();
        look->timeBlend = 2.f;
        look->lightAnim = engine::Ref<game::EnvironmentLightK37_Qv>(smoother);
        look->dayData = Look("DaySky", 1.2f, engine::Color(1.f, 1.f, 1.f, 1.f));
        look->nightData = Look("NightSky", 0.3f, engine::Color(0.f, 0.f, 0.5f, 1.f));
        // One frame is enough for the day look to reach the sky: the first test reads DaySky and a
        // factor of 0 without stepping further.
        StepFrame();
    }
    static std::shared_ptr<EnvironmentDataK37_Qv> Look(const char* sky, float intensity,
                                                       engine::Color ambient) {
        auto data = std::make_shared<EnvironmentDataK37_Qv>();
        data->SkyboxTexture = engine::Texture(sky, 8, 8, engine::Texture::Shape::Cube);
        data->LightIntensity = intensity;
        data->AmbientColor = ambient;
        return data;
    }
    // Reads the blender's working copy; the material assigned in the constructor is a different
    // object and would not show the progress.
    float Blend() const { return blender->currentMaterial->GetFloat(CustomBlenderK37_Qv::kBlend); }

    CustomBlenderK37_Qv* blender = nullptr;
    engine::Light* light = nullptr;
    game::EnvironmentLightK37_Qv* smoother = nullptr;
    game::DayTimeManager_Qv* dayTime = nullptr;
    game::EnvironmentManagerK37_Qv* look = nullptr;
};

TEST_F(EnvironmentLook, TheSkyBlendsToNightWithAFullTurnAndBackAtDaybreak) {
    // A reference to the blender's field, not a copied pointer, so the later reads follow whatever
    // material it currently holds.
    const auto& material = blender->currentMaterial;
    EXPECT_NE(material, blender->blendMaterial) << "the blender works on its own copy";
    EXPECT_EQ(engine::RenderSettings::skybox(), material);
    EXPECT_EQ(material->GetTexture(CustomBlenderK37_Qv::kTex).name(), "DaySky");
    EXPECT_FLOAT_EQ(Blend(), 0.f);

    EndPhase(*dayTime);
    // Day sits in the first texture slot and night in the second. A factor of 0 means day and 1
    // means night, so nightfall runs the factor up and daybreak runs it back down.
    EXPECT_EQ(material->GetTexture(CustomBlenderK37_Qv::kTex2).name(), "NightSky");
    StepSeconds(1.0);
    EXPECT_NEAR(Blend(), 0.5f, 0.05f);
    // 1.0 s and 1.1 s make 2.1 s, just past the 2 s blend, so factor and rotation must stop
    // exactly at their end values and not overshoot.
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(Blend(), 1.f);
    EXPECT_FLOAT_EQ(material->GetFloat(CustomBlenderK37_Qv::kRotation), 360.f);

    EndPhase(*dayTime);
    EXPECT_EQ(material->GetTexture(CustomBlenderK37_Qv::kTex).name(), "DaySky");
    StepSeconds(2.1);
    EXPECT_FLOAT_EQ(Blend(), 0.f);
    EXPECT_FLOAT_EQ(material->GetFloat(CustomBlenderK37_Qv::kRotation), 0.f);
}

TEST_F(EnvironmentLook, AChangeDuringABlendStartsFromTheFactorReached) {
    EndPhase(*dayTime);
    StepSeconds(1.0);
    const float reached = Blend();
    // About 1 s into the 2 s blend the factor is near 0.5. Turning back to day must continue from
    // there: after one frame it may differ by at most 0.02, which a jump to either end would
    // exceed.
    look->ChangeEnvironment(true);
    StepFrame();
    EXPECT_NEAR(Blend(), reached, 0.02f);
    StepSeconds(2.1);
    EXPECT_FLOAT_EQ(Blend(), 0.f);
}

TEST_F(EnvironmentLook, TheAmbientFadesToTheLookAndTheLightEasesToItsTarget) {
    StepSeconds(1.0);
    EXPECT_EQ(engine::RenderSettings::ambientLight(), look->dayData->AmbientColor);
    EndPhase(*dayTime);
    StepSeconds(0.2);
    const engine::Color midway = engine::RenderSettings::ambientLight();
    // Blue goes from 1 by day to 0.5 by night, so a value strictly between the two proves that the
    // fade has begun and not finished after 0.2 s. By 0.6 s it has arrived.
    EXPECT_GT(midway.b, 0.5f);
    EXPECT_LT(midway.b, 1.f);
    StepSeconds(0.4);
    EXPECT_EQ(engine::RenderSettings::ambientLight(), look->nightData->AmbientColor) << "exactly the target";

    StepSeconds(5.0);
    EXPECT_NEAR(light->intensity, 0.3f, 0.01f);
    // No frame is stepped before the check, so a duration of 0 has to set the colour within the
    // call itself.
    look->DoAmbient(engine::Color::red, 0.f);
    EXPECT_EQ(engine::RenderSettings::ambientLight(), engine::Color::red) << "no fade without a duration";
}

TEST_F(EnvironmentLook, HoldingXWithTwoOrOneShowsTheNightOrDayLookOnlyAsADebugShortcut) {
    auto& input = runtime().Service<engine::InputService>();
    // Holds X and the digit together for exactly one frame, then waits 1 s after the release so
    // the ambient fade is over before a test compares colours.
    const auto press = [&](engine::KeyCode key) {
        input.PressKey(engine::KeyCode::X);
        input.PressKey(key);
        StepFrame();
        input.ReleaseKey(key);
        input.ReleaseKey(engine::KeyCode::X);
        StepSeconds(1.0);
    };
    // The negative case comes first: with debug shortcuts on but no keyboard, X and 2 must leave
    // the day intensity of 1.2. After that just the keyboard changes, so the switch to 0.3 is due
    // to it.
    input.SetKeyboardPresent(false);
    input.SetDebugShortcuts(true);
    press(engine::KeyCode::Alpha2);
    EXPECT_FLOAT_EQ(look->envConfig.LightIntensity, 1.2f);
    input.SetKeyboardPresent(true);
    press(engine::KeyCode::Alpha2);
    EXPECT_FLOAT_EQ(look->envConfig.LightIntensity, 0.3f);
    EXPECT_EQ(engine::RenderSettings::ambientLight(), look->nightData->AmbientColor);
    press(engine::KeyCode::Alpha1);
    EXPECT_FLOAT_EQ(look->envConfig.LightIntensity, 1.2f);
    EXPECT_TRUE(dayTime->IsDay()) << "the cycle itself goes on";
}

}  // namespace
