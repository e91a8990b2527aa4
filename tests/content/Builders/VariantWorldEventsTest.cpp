/*
 * Boots each variant world under chosen remote switches and checks its day and night cycle,
 * weather and Halloween decor. Boot places the switches in an object that survives the scene load,
 * then starts the world, so they are there when the scene's managers come up. One test checks the
 * wiring of the pieces, and the other two step past the first nightfall with the theme on, then
 * off. The helpers sort material pieces by whether they follow the night or the theme, and tell
 * which look a piece wears.
 */
#include "content/Builders/VariantWorldEvents.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"
#include "variant/Scripts/InGame/Manager/AppRemoteDatas_Qv.h"
#include "variant/Scripts/InGame/Manager/TimeEventManager_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldEventSetup_Qv.h"
#include "variant/Scripts/InGame/Map/MaterialElement_Qv.h"
#include "variant/Scripts/InGame/Map/ObjectElement_Qv.h"
#include "variant/Scripts/InGame/Map/ThemeConfigEdit_Qv.h"
#include "variant/Scripts/InGame/Map/WeatherManager_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerHouse_Qv.h"

namespace {
using engine::GameObject;
using variant::MaterialElement_Qv;
using variant::TimeEventManager_Qv;
using variant::WeatherManager_Qv;

// Each variant world with the remote switches a fetch would give, kept across the scene's load.
class VariantWorldEvents : public testsupport::EngineTest, public testing::WithParamInterface<const char*> {
protected:
    VariantWorldEvents() { content::RegisterAll(); }
    // The order matters: the switches are set before the world boots, and the object is marked to
    // persist because the load would otherwise remove it. The last step lets the scene run its
    // first frame.
    void Boot(bool review, bool theme) {
        GameObject& go = GameObject::Create("RemoteDatas");
        engine::DontDestroyOnLoad(go);
        auto& remote = go.AddComponent<variant::AppRemoteDatas_Qv>();
        remote.ReviewConfig = review;
        remote.themeHalloween = theme;
        runtime().Boot(GetParam());
        StepFrame();
    }
    // Pass true for the pieces that change with day and night, false for those that change with
    // the theme alone.
    static std::vector<MaterialElement_Qv*> Elements(bool dayNight) {
        std::vector<MaterialElement_Qv*> out;
        for (auto* element : engine::FindObjectsOfType<MaterialElement_Qv>())
            if (element->isDay == dayNight) out.push_back(element);
        return out;
    }
    // Exactly one of the two decor groups may be active. The child count guards against a
    // Halloween group that is switched correctly but has nothing in it. A failed assertion leaves
    // only this helper, and the calling test goes on.
    static void ExpectDecor(bool halloween) {
        const auto* theme = engine::FindObjectOfType<variant::ThemeConfigEdit_Qv>();
        ASSERT_NE(theme, nullptr);
        EXPECT_EQ(theme->themeHalloween->name(), content::kHalloweenDecorName);
        EXPECT_EQ(theme->themeHalloween->activeSelf(), halloween);
        EXPECT_EQ(theme->themeDefault->activeSelf(), !halloween);
        EXPECT_GT(theme->themeHalloween->transform().childCount(), 0);
    }
    // What a stand-in look is drawn as: its shader when that names a shape, else its name.
    static std::string Shape(const engine::Material& look) {
        // A look with the shader "Sphere" gives "Sphere", whereas a look whose shader is not in
        // the set gives its own name. Two looks of a piece can then be compared by outline and not
        // by colour.
        const std::set<std::string> shapes{"Box", "Capsule", "Sphere", "Quad"};
        return shapes.count(look.shader()) ? look.shader() : look.name();
    }
    static bool ShowsEvent(const MaterialElement_Qv& element) {
        // Compares with the material assigned to the renderer, so the answer does not depend on
        // how alike the two looks are.
        return element.rend->sharedMaterial() == element.eventMaterialSingle;
    }
};

TEST_P(VariantWorldEvents, EveryPieceIsWiredToWhatItSwitches) {
    testsupport::LogCapture log;
    Boot(false, true);
    // The streamed front() is evaluated only when the expectation fails, which is just when the
    // list has an entry to show.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    const auto* manager = engine::FindObjectOfType<TimeEventManager_Qv>();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->HasEvent("DayNight"));
    // The cycle flips after 360 seconds, which is why the tests below step 361 to arrive just
    // after the first nightfall.
    EXPECT_FLOAT_EQ(manager->GetIntervalTime("DayNight"), 360.f);
    EXPECT_TRUE(manager->isDay);

    const auto* weather = engine::FindObjectOfType<WeatherManager_Qv>();
    ASSERT_NE(weather, nullptr);
    ASSERT_GE(weather->weatherObjects.size(), 2u);
    std::vector<std::string> sounds;
    for (const auto& entry : weather->weatherObjects) {
        ASSERT_TRUE(entry.effectObject && entry.audio);
        ASSERT_TRUE(entry.audio->clip);
        EXPECT_TRUE(entry.audio->loop);
        // The effects must not start by themselves, or several weathers could show at once before
        // the manager picks one.
        EXPECT_FALSE(entry.effectObject->playOnAwake);
        sounds.push_back(entry.audio->clip->name());
    }
    // A set drops duplicates, so equal sizes mean that no two weathers share a clip name.
    EXPECT_EQ(std::set<std::string>(sounds.begin(), sounds.end()).size(), sounds.size()) << "a sound each";

    const size_t houses = engine::FindObjectsOfType<variant::WorkerHouse_Qv>().size();
    EXPECT_EQ(engine::FindObjectsOfType<variant::ObjectElement_Qv>().size(), houses + 1)
        << "a lamp a house, and the sky";
    const engine::GameObject* sky = engine::GameObject::Find(content::kVariantSkyName);
    ASSERT_NE(sky, nullptr);
    const auto* skyElement = sky->GetComponent<variant::ObjectElement_Qv>();
    ASSERT_NE(skyElement, nullptr);
    ASSERT_TRUE(skyElement->objActive && skyElement->objectDeActive);
    // The two objects swap with the time of day: this one is on by day and the other by night. The
    // world starts in daylight, so the sun is the one that shows.
    EXPECT_TRUE(skyElement->objectDeActive->activeSelf()) << "the sun by day";
    EXPECT_FALSE(skyElement->objActive->activeSelf()) << "the moon at night";
    EXPECT_NE(skyElement->objectDeActive->GetComponent<engine::Light>(), nullptr);
    EXPECT_NE(skyElement->objActive->GetComponent<engine::Light>(), nullptr);
    EXPECT_EQ(Elements(true).size(), houses) << "a bulb a lamp";
    for (const auto* element : engine::FindObjectsOfType<MaterialElement_Qv>()) {
        SCOPED_TRACE(element->name());
        EXPECT_TRUE(element->rend);
        EXPECT_TRUE(element->eventMaterialSingle && element->defaultMaterialSingle);
        // Shape and colour are checked apart: the piece must keep its outline when it switches,
        // yet the switch has to be visible.
        EXPECT_EQ(Shape(*element->eventMaterialSingle), Shape(*element->defaultMaterialSingle))
            << "the same shape in both looks";
        EXPECT_NE(element->eventMaterialSingle->GetColor(engine::Material::kColor),
                  element->defaultMaterialSingle->GetColor(engine::Material::kColor));
    }
    const auto* theme = engine::FindObjectOfType<variant::ThemeConfigEdit_Qv>();
    ASSERT_NE(theme, nullptr);
    EXPECT_TRUE(theme->themeHalloween && theme->themeDefault);
    // The theme component holds its own list of pieces. If a theme piece were added to the scene
    // but not to that list, the counts would differ.
    EXPECT_EQ(theme->materialElement.size(), Elements(false).size());
}

TEST_P(VariantWorldEvents, WithTheThemeOnNightLightsTheLampsAndTheWeatherChanges) {
    Boot(false, true);
    int changes = 0;
    // Subscribed after the boot, so the weather picked at the start is not counted and only later
    // changes are.
    auto sub = WeatherManager_Qv::OnChangeWeather.Subscribe([&](int) { ++changes; });
    const auto* weather = engine::FindObjectOfType<WeatherManager_Qv>();
    // A negative index means that no weather is chosen, so this has to hold before the index is
    // used on the list below.
    ASSERT_GE(weather->currentIndex, 0) << "a weather from the first frame";
    const auto& playing = weather->weatherObjects[static_cast<size_t>(weather->currentIndex)];
    EXPECT_TRUE(playing.effectObject->isEmitting());
    EXPECT_TRUE(playing.audio->isPlaying());
    ExpectDecor(true);
    for (const auto* element : Elements(false)) EXPECT_TRUE(ShowsEvent(*element)) << element->name();
    // By day the theme's pieces already wear their event look, while the bulbs still wait for the
    // night.
    for (const auto* element : Elements(true)) EXPECT_FALSE(ShowsEvent(*element)) << element->name();

    StepSeconds(361.0, 0.05f);
    EXPECT_FALSE(engine::FindObjectOfType<TimeEventManager_Qv>()->isDay);
    for (const auto* element : Elements(true)) EXPECT_TRUE(ShowsEvent(*element)) << element->name();
    // The search takes in the sky as well as the houses' lamps, so this also checks that the moon
    // is up.
    for (const auto* lamp : engine::FindObjectsOfType<variant::ObjectElement_Qv>())
        EXPECT_TRUE(lamp->objActive->activeSelf()) << lamp->name();
    // The 361 seconds stepped are longer than the 300 of five minutes, so at least one change must
    // fall within them.
    EXPECT_GE(changes, 1) << "at most five minutes apart";
}

TEST_P(VariantWorldEvents, WithTheThemeOffAndInReviewTheWorldKeepsItsPlainLookAndNoWeather) {
    // Review is on and the theme off here, the reverse of the other two tests.
    Boot(true, false);
    ExpectDecor(false);
    for (const auto* element : Elements(false)) EXPECT_FALSE(ShowsEvent(*element)) << element->name();
    EXPECT_EQ(engine::FindObjectOfType<WeatherManager_Qv>()->currentIndex, -1);
    StepSeconds(361.0, 0.05f);
    // Night has come by now, so the bulbs stay plain because of the theme and not because of the
    // hour.
    for (const auto* element : Elements(true))
        EXPECT_FALSE(ShowsEvent(*element)) << "bulbs light only under the theme";
    for (const auto* lamp : engine::FindObjectsOfType<variant::ObjectElement_Qv>())
        EXPECT_TRUE(lamp->objActive->activeSelf()) << "the lamps' glow follows the night regardless";
}

// The world's name becomes part of the test's name, where GoogleTest accepts only letters, digits
// and underscores. A world added to the list has to keep to that.
std::string SceneName(const testing::TestParamInfo<const char*>& world) { return world.param; }
INSTANTIATE_TEST_SUITE_P(Worlds, VariantWorldEvents, testing::Values("VariantTown", "VariantHarbour"),
                         SceneName);

}  // namespace
