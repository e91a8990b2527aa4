/*
 * Checks how an element swaps the materials of the renderer beside it, in one slot or in all of
 * them. A plain element changes when ApplyTheme() is called, taking its event materials for true
 * and its defaults for false. One marked as day/night ignores that call and follows the world's
 * phase each frame, provided the remote theme setting is on. A slot that lacks what it needs keeps
 * the material it had.
 */
#include "variant/Scripts/InGame/Map/MaterialElement_Qv.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "support/VariantTest.h"
#include "variant/Scripts/InGame/Manager/AppRemoteDatas_Qv.h"
#include "variant/Scripts/InGame/Manager/TimeEventManager_Qv.h"

namespace {
using engine::Material;
using engine::MaterialPtr;
using variant::MaterialElement_Qv;
using variant::TypeSwitchMaterials;

// A null name gives a null material, so a test case can describe a missing material in the same
// table as the named ones.
MaterialPtr Named(const char* name) { return name ? Material::Create(name) : nullptr; }

// A renderer of three slots "a0", "a1", "a2" and the element beside it.
class MaterialElement : public testsupport::VariantTest {
protected:
    MaterialElement() {
        engine::GameObject& go = engine::GameObject::Create("Window");
        renderer = &go.AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterials({Named("a0"), Named("a1"), Named("a2")});
        element = &go.AddComponent<MaterialElement_Qv>();
    }
    // Reads the slots back as names, since the tests make their materials on the spot and keep no
    // pointers to them. An empty slot reads as "-".
    std::vector<std::string> Slots() const {
        std::vector<std::string> names;
        for (const auto& m : renderer->sharedMaterials()) names.push_back(m ? m->name() : "-");
        return names;
    }
    void DayNight(bool themeOn) {
        Add<variant::AppRemoteDatas_Qv>("RemoteDatas").themeHalloween = themeOn;
        manager = &Add<variant::TimeEventManager_Qv>("WorldEvents");
        // The same name means two things: on the element, isDay marks it as the day/night kind,
        // while on the manager it is the current phase. The element's flag therefore stays true
        // when night falls.
        element->isDay = true;
        element->slotIndex = 1;
        element->eventMaterialSingle = Named("night");
        element->defaultMaterialSingle = Named("day");
    }

    engine::MeshRenderer* renderer = nullptr;
    MaterialElement_Qv* element = nullptr;
    variant::TimeEventManager_Qv* manager = nullptr;
};

TEST_F(MaterialElement, WithTheThemeOnADayNightElementFollowsThePhaseEveryFrame) {
    DayNight(true);
    StepFrame();
    EXPECT_EQ(Slots(), (std::vector<std::string>{"a0", "day", "a2"}));
    manager->isDay = false;
    StepFrame();
    EXPECT_EQ(Slots(), (std::vector<std::string>{"a0", "night", "a2"}));
    // For a plain element this call would put the default "day" into slot 1.
    element->ApplyTheme(false);
    EXPECT_EQ(Slots()[1], "night") << "the theme is not its business";
}

TEST_F(MaterialElement, WithTheThemeOffADayNightElementKeepsItsLook) {
    DayNight(false);
    manager->isDay = false;
    StepFrames(3);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"a0", "a1", "a2"}));
}

TEST_F(MaterialElement, FindsTheRendererBesideItWhenNoneIsSet) {
    // No frame is stepped in this test, so the renderer has to be found within ApplyTheme()
    // itself.
    element->rend.reset();
    element->eventMaterialSingle = Named("pumpkin");
    element->defaultMaterialSingle = Named("plain");
    element->slotIndex = 0;
    element->ApplyTheme(true);
    EXPECT_EQ(Slots()[0], "pumpkin");
}

// A single slot swaps only when the slot exists and both of its materials are set.
struct SingleCase {
    int slot;
    const char* event;
    const char* normal;
    std::vector<std::string> themed;
};
class SingleSlotElement : public MaterialElement, public testing::WithParamInterface<SingleCase> {};

TEST_P(SingleSlotElement, SwapsOnlyASlotItCanFill) {
    element->slotIndex = GetParam().slot;
    element->eventMaterialSingle = Named(GetParam().event);
    element->defaultMaterialSingle = Named(GetParam().normal);
    element->ApplyTheme(true);
    EXPECT_EQ(Slots(), GetParam().themed);
}

// The renderer has slots 0 to 2, so 3 is just past the end and -1 just before the start. In the
// last two cases one material is missing. Without the default even the event material is held
// back, as the slot could not be switched back later.
INSTANTIATE_TEST_SUITE_P(Slots, SingleSlotElement,
                         testing::Values(SingleCase{2, "e", "d", {"a0", "a1", "e"}},
                                         SingleCase{3, "e", "d", {"a0", "a1", "a2"}},
                                         SingleCase{-1, "e", "d", {"a0", "a1", "a2"}},
                                         SingleCase{0, nullptr, "d", {"a0", "a1", "a2"}},
                                         SingleCase{0, "e", nullptr, {"a0", "a1", "a2"}}));

// Per slot: both materials swap, a default alone shows in both states, anything else keeps the slot.
TEST_F(MaterialElement, AllSlotsSwapEachSlotByWhatItHas) {
    element->switchMode = TypeSwitchMaterials::AllSlots;
    // Slot 0 has both materials and becomes e0. Slot 1 has only a default and shows d1 in either
    // state. Slot 2 has an event material, but the default list ends before it, so it keeps a2.
    element->eventMaterials = {Named("e0"), nullptr, Named("e2")};
    element->defaultMaterials = {Named("d0"), Named("d1")};  // shorter than the slots
    element->ApplyTheme(true);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"e0", "d1", "a2"}));
    element->ApplyTheme(false);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"d0", "d1", "a2"}));
    // From here the element is of the day/night kind, so slot 0 stays at d0 where the theme would
    // have made it e0.
    element->isDay = true;
    element->ApplyTheme(true);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"d0", "d1", "a2"})) << "a day/night element has no theme";
}

}  // namespace
