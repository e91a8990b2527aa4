/*
 * Checks how objects change their looks with the day and night cycle: a switcher that swaps
 * materials on renderers, and a decoration that shows or hides its main object. Both groups of
 * tests build a cycle over prepared events and end phases by hand, so the first end of a phase
 * brings the first event's night. The material tests compare the renderer's whole slot list, which
 * also proves that unrelated slots stay untouched. The decoration test runs once per row of a
 * table of qualities.
 */
#include "game/Gameplay/Event/EventMaterial.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "game/Gameplay/Event/EventDecor_Qv.h"
#include "support/DayNightTest.h"

namespace {
using game::WorkerQualityLava;

// A renderer whose first slot wears the day material and whose second holds an unrelated one; the
// switcher's Lava entry has no material, its second Lava entry has.
class EventLooks : public testsupport::DayNightTest {
protected:
    EventLooks() {
        renderer = &engine::GameObject::Create("Lamp").AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterials({day, glass});
        engine::GameObject& go = engine::GameObject::Create("Switcher");
        go.SetActive(false);
        switcher = &go.AddComponent<game::EventMaterial>();
        // The second reference is empty on purpose, so each change of material also has to get
        // past a renderer that is not there.
        switcher->targetRenderers = {engine::Ref<engine::Renderer>(renderer), {}};
        switcher->defaultMaterial = day;
        // Order matters here: a search that stopped at the first Lava entry would find no material
        // and never reach the usable one behind it.
        switcher->eventMaterials = {{WorkerQualityLava::Lava, nullptr},
                                    {WorkerQualityLava::Lava, lava},
                                    {WorkerQualityLava::Heaven, heaven}};
        go.SetActive(true);
    }

    // The materials are initialised with the members, before the constructor body runs, so the
    // body can already hand them out.
    engine::MaterialPtr day = engine::Material::Create("Day");
    engine::MaterialPtr glass = engine::Material::Create("Glass");
    engine::MaterialPtr lava = engine::Material::Create("LavaGlow");
    engine::MaterialPtr heaven = engine::Material::Create("HeavenGlow");
    engine::MeshRenderer* renderer = nullptr;
    game::EventMaterial* switcher = nullptr;
};

TEST_F(EventLooks, NightfallSwitchesOnlyTheDaySlotToTheEventsMaterialAndDaybreakBringsItBack) {
    auto& manager = AddDayTime(MakeEvents(2));  // Lava, then Heaven
    EXPECT_EQ(renderer->sharedMaterials(), (std::vector<engine::MaterialPtr>{day, glass}));
    EndPhase(manager);
    EXPECT_EQ(renderer->sharedMaterials(), (std::vector<engine::MaterialPtr>{lava, glass}))
        << "the first Lava entry has no material, so the second one counts";
    EndPhase(manager);
    EXPECT_EQ(renderer->sharedMaterials(), (std::vector<engine::MaterialPtr>{day, glass}));
    // The third end of a phase starts the second night, whose event is Heaven. The slot went back
    // to day in between, which is what lets the switcher recognise it again.
    EndPhase(manager);
    EXPECT_EQ(renderer->sharedMaterials(), (std::vector<engine::MaterialPtr>{heaven, glass}))
        << "one event's material gives way to the next event's";
}

TEST_F(EventLooks, AQualityWithoutAnEntryWearsTheDayMaterialAndAMissingMaterialChangesNothing) {
    // Neon is not in the list, so the lookup falls back to the default material instead of
    // returning null. No cycle is needed, since both methods are called directly.
    EXPECT_EQ(switcher->GetMaterialForEvent(WorkerQualityLava::Neon), day);
    switcher->ApplyMaterial(nullptr);
    EXPECT_EQ(renderer->sharedMaterials(), (std::vector<engine::MaterialPtr>{day, glass}));
}

// One row: the decoration's quality, the quality of the coming night, and whether the main object
// should be active before and after nightfall.
struct DecorCase {
    const char* name;
    WorkerQualityLava decor;
    WorkerQualityLava night;
    bool byDay, atNight;
};
class EventDecor : public testsupport::DayNightTest, public testing::WithParamInterface<DecorCase> {};

TEST_P(EventDecor, ShowsByDayForNormalAndAtTheNightOfItsQuality) {
    const DecorCase& c = GetParam();
    auto events = MakeEvents(1);
    // The quality is changed before the cycle is created, so the cycle never sees the one
    // MakeEvents put there.
    events->Datas[0]->WorkerType = c.night;
    auto& manager = AddDayTime(events);
    engine::GameObject& go = engine::GameObject::Create("Decor");
    engine::GameObject& main = engine::GameObject::Create("Main");
    auto& decor = go.AddComponent<game::EventDecor_Qv>();
    decor.quality = c.decor;
    decor.main = engine::Ref<engine::GameObject>(&main);
    StepFrame();
    EXPECT_EQ(main.activeSelf(), c.byDay);
    EndPhase(manager);
    EXPECT_EQ(main.activeSelf(), c.atNight);
}

// Normal shows by day whatever night is coming, but at night just when that night is Normal too.
// Neon stays hidden by day and appears in a Neon night alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventDecor,
    testing::Values(
        DecorCase{"NormalInAnotherNight", WorkerQualityLava::Normal, WorkerQualityLava::Lava, true, false},
        DecorCase{"NormalInANormalNight", WorkerQualityLava::Normal, WorkerQualityLava::Normal, true, true},
        DecorCase{"EventInItsNight", WorkerQualityLava::Neon, WorkerQualityLava::Neon, false, true},
        DecorCase{"EventInAnotherNight", WorkerQualityLava::Neon, WorkerQualityLava::Lava, false, false}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
