/*
 * Checks two kinds of scene dressing, each with the theme switch on and off: a controller that
 * swaps decoration sets and materials, and an element that swaps objects by day and night. The
 * theme fixture sets the remote switch, builds the scene and steps one frame so that the starting
 * look is settled. The second suite varies the same switch to show that it makes no difference
 * there.
 */
#include "variant/Scripts/InGame/Map/ThemeConfigEdit_Qv.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "support/VariantTest.h"
#include "variant/Scripts/InGame/Manager/AppRemoteDatas_Qv.h"
#include "variant/Scripts/InGame/Manager/TimeEventManager_Qv.h"
#include "variant/Scripts/InGame/Map/ObjectElement_Qv.h"

namespace {
using engine::GameObject;
using engine::Material;

// Gives the bool parameter a readable case name in place of an index, for both suites.
std::string ThemeName(const testing::TestParamInfo<bool>& info) {
    return info.param ? "ThemeOn" : "ThemeOff";
}

// Both decoration sets and one theme material element, whose renderer starts on neither look.
class ThemeConfigEdit : public testsupport::VariantTest, public testing::WithParamInterface<bool> {
protected:
    void Build(bool themeOn) {
        Add<variant::AppRemoteDatas_Qv>("RemoteDatas").themeHalloween = themeOn;
        halloween = &GameObject::Create("Halloween");
        normal = &GameObject::Create("Default");
        GameObject& roof = GameObject::Create("Roof");
        renderer = &roof.AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(Material::Create("authored"));
        auto& element = roof.AddComponent<variant::MaterialElement_Qv>();
        element.eventMaterialSingle = Material::Create("spooky");
        element.defaultMaterialSingle = Material::Create("plain");
        theme = &GameObject::Create("Theme").AddComponent<variant::ThemeConfigEdit_Qv>();
        theme->themeHalloween = halloween;
        theme->themeDefault = normal;
        theme->materialElement.emplace_back(&element);
        theme->isActive = !themeOn;  // the remote switch decides, not the authored field
        StepFrame();
    }
    // The two decoration sets must be opposite in either state, so a change that switched one
    // without the other fails here.
    void ExpectTheme(bool on) const {
        EXPECT_EQ(theme->isActive, on);
        EXPECT_EQ(halloween->activeSelf(), on);
        EXPECT_EQ(normal->activeSelf(), !on);
        EXPECT_EQ(renderer->sharedMaterial()->name(), on ? "spooky" : "plain");
    }

    GameObject* halloween = nullptr;
    GameObject* normal = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    variant::ThemeConfigEdit_Qv* theme = nullptr;
};

TEST_P(ThemeConfigEdit, TheRemoteSwitchPicksTheLookAtStartAndToggleFlipsIt) {
    Build(GetParam());
    ExpectTheme(GetParam());
    // No frame is stepped afterwards, so the flip has to be complete when the call returns.
    theme->ToggleTheme();
    ExpectTheme(!GetParam());
}

INSTANTIATE_TEST_SUITE_P(Switch, ThemeConfigEdit, testing::Bool(), ThemeName);

// Object elements follow day and night whatever the theme.
class ObjectElement : public testsupport::VariantTest, public testing::WithParamInterface<bool> {};

TEST_P(ObjectElement, ShowsItsNightObjectAtNightAndItsDayObjectByDay) {
    Add<variant::AppRemoteDatas_Qv>("RemoteDatas").themeHalloween = GetParam();
    auto& manager = Add<variant::TimeEventManager_Qv>("WorldEvents");
    GameObject& glow = GameObject::Create("Glow");
    GameObject& bulb = GameObject::Create("Bulb");
    auto& lamp = Add<variant::ObjectElement_Qv>("Lamp");
    lamp.isDay = true;
    lamp.objActive = &glow;
    lamp.objectDeActive = &bulb;
    // The manager's isDay has not been set yet, so the first expectations rest on it starting as
    // day.
    StepFrame();
    EXPECT_FALSE(glow.activeSelf());
    EXPECT_TRUE(bulb.activeSelf());
    manager.isDay = false;
    StepFrame();
    EXPECT_TRUE(glow.activeSelf());
    EXPECT_FALSE(bulb.activeSelf());
    // The day object is optional. With its reference cleared, the return to day must still hide
    // the night object and not stumble over the empty one.
    lamp.objectDeActive.reset();
    manager.isDay = true;
    StepFrame();
    EXPECT_FALSE(glow.activeSelf()) << "without a day object";
}

INSTANTIATE_TEST_SUITE_P(Theme, ObjectElement, testing::Bool(), ThemeName);

}  // namespace
