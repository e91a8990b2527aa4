/*
 * Checks that the tutorials of the variant town point at things the player can reach, afford or
 * press. The fixture boots the town and steps a frame, so the tests look at the scene as it was
 * built and started. One test works out where walks from the houses cross the attack zone, one
 * compares the buying guide with the world's worker list, and one inspects a new copy of the HUD.
 * The attack tutorial's id ties the zone to the HUD's hint.
 */
#include "content/Builders/VariantTutorials.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/Builders/VariantRoadPieces.h"
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/Button.h"
#include "support/EngineTest.h"
#include "variant/Scripts/Datas/ListWorkerData_Qv.h"
#include "variant/Scripts/Datas/WorldData_Qv.h"
#include "variant/Scripts/GUI/ButtonTutorial_Qv.h"
#include "variant/Scripts/GUI/ClickButtonTutorial_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldManager_Qv.h"
#include "variant/Scripts/InGame/Map/BuyTutorial_Qv.h"
#include "variant/Scripts/InGame/Map/TutorialZone_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerHouse_Qv.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kDoorstep = 3.f;  // out of a house's open front, where a walk to the road begins

class VariantTutorials : public testsupport::EngineTest {
protected:
    VariantTutorials() {
        content::RegisterAll();
        runtime().Boot("VariantTown");
        StepFrame();
    }
    template <typename T>
    static T* Only() {
        // Searches inactive objects too, so a tutorial that is switched off is still found. A
        // count other than one fails the test but does not stop it: with none the result is null,
        // with several it is the first.
        const auto all = engine::FindObjectsOfType<T>(true);
        EXPECT_EQ(all.size(), 1u);
        return all.empty() ? nullptr : all.front();
    }
};

// Whichever house is the player's, the straight way from its door to any road piece crosses the strip.
TEST_F(VariantTutorials, TheAttackZoneLiesAcrossEveryWalkFromAHouseToTheRoadPieces) {
    const variant::TutorialZone_Qv* zone = Only<variant::TutorialZone_Qv>();
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->id, content::kVariantAttackTutorialId);
    const engine::Bounds box = zone->gameObject().GetComponent<engine::BoxCollider>()->bounds();
    EXPECT_LE(box.min().y, 0.5f) << "reaches down to the player's body";
    const engine::Transform& road = GameObject::Find(content::kVariantRoadPiecesName)->transform();
    std::vector<Vector3> targets;
    // The first entry is a path, a child of a child, so the pieces' names and nesting under the
    // road object both matter here.
    for (const char* piece : {"Blocks/Ledge", "WindStrip", "TeleportGate"})
        targets.push_back(road.Find(piece)->position());
    const auto houses = engine::FindObjectsOfType<variant::WorkerHouse_Qv>(true);
    ASSERT_GE(houses.size(), 2u);
    for (const variant::WorkerHouse_Qv* house : houses) {
        // The walk is measured from three units in front of the house's start point, along the
        // direction that point faces.
        const Vector3 door = house->StartPoint->position() + house->StartPoint->forward() * kDoorstep;
        for (const Vector3& to : targets) {
            // The door must lie before the zone and the target beyond it. This also keeps the
            // divisor below positive and the crossing fraction between 0 and 1.
            ASSERT_LT(door.z, box.min().z) << house->name();
            ASSERT_GT(to.z, box.max().z);
            // Finds how far along the walk the zone's middle depth is reached, then the x at that
            // point. From a door at x 0, z 0 to a piece at x 10, z 20 with the zone's centre at z
            // 5, t is 5 / 20 = 0.25 and x is 2.5.
            const float t = (box.center.z - door.z) / (to.z - door.z);
            const float x = door.x + (to.x - door.x) * t;
            EXPECT_TRUE(x > box.min().x && x < box.max().x) << house->name() << " crosses at x " << x;
        }
    }
}

TEST_F(VariantTutorials, TheBuyGuideLeadsToTheConveyorsCheapestWorkerWhichTheStartMoneyBuys) {
    const variant::BuyTutorial_Qv* guide = Only<variant::BuyTutorial_Qv>();
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(guide->workerData);
    ASSERT_TRUE(guide->line);
    const auto world = Only<variant::WorldManager_Qv>()->data;
    ASSERT_TRUE(world && world->Workers && !world->Workers->Datas.empty());
    const auto& workers = world->Workers->Datas;
    // The list was checked to be non-empty, so the result can be dereferenced. Of several workers
    // at the lowest price, the first in the list is taken.
    const auto cheapest = *std::min_element(workers.begin(), workers.end(),
                                            [](const auto& a, const auto& b) { return a->Price < b->Price; });
    EXPECT_EQ(guide->workerData->ID, cheapest->ID);
    EXPECT_TRUE(guide->workerData->Price <= world->defaultMoney);
}

TEST_F(VariantTutorials, TheHudsHintsPointAtTheWalkingAttackButtonOfTheZonesId) {
    GameObject* hud = engine::Instantiate(engine::Prefab::Find("GUI/CurrencyGUI_Qv"));
    ASSERT_NE(hud, nullptr);
    const auto* hint = hud->GetComponentInChildren<variant::ButtonTutorial_Qv>(true);
    const auto* side = hud->GetComponentInChildren<variant::ClickButtonTutorial_Qv>(true);
    ASSERT_TRUE(hint && side);
    EXPECT_EQ(hint->id, content::kVariantAttackTutorialId);
    ASSERT_TRUE(hint->attackButton && hint->canvas);
    // Both hints must hold the very same button object, not merely two buttons that look alike.
    EXPECT_EQ(side->button.get(), hint->attackButton.get());
    // Looking the group up from this HUD's own root shows that the button belongs to this copy.
    EXPECT_EQ(hint->attackButton->transform().parent(), hud->transform().Find("ActionGroup/NormalGroup"));
}

}  // namespace
