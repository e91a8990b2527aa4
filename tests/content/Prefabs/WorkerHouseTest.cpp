/*
 * Checks the worker house template on its own, outside any scene. One house is instantiated for
 * each test, and its parts are looked up by their path below the house. Switching between empty
 * and player-owned must change which marks are active, and with them whether the deposit trigger
 * can work.
 */
#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/Prefabs/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Prefab.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "support/EngineTest.h"

namespace {

class WorkerHouseTemplate : public testsupport::EngineTest {
protected:
    // Built while the fixture's members are initialized, so Build is static and registers the
    // content before it looks up the template.
    game::WorkerHouseBrk_Qv& house = Build();

    static game::WorkerHouseBrk_Qv& Build() {
        content::RegisterAll();
        return *engine::Instantiate<game::WorkerHouseBrk_Qv>(
            engine::Prefab::Find(content::kWorkerHousePrefab));
    }

    // Uses activeInHierarchy, so a mark counts as hidden when any parent is switched off. A wrong
    // path fails the test here and returns false, so it cannot pass for a hidden part.
    bool Shown(std::string_view path) const {
        const engine::Transform* part = house.transform().Find(path);
        EXPECT_NE(part, nullptr) << path;
        return part && part->gameObject().activeInHierarchy();
    }
};

TEST_F(WorkerHouseTemplate, IsBuiltEmptyWithItsPiecesWired) {
    ASSERT_TRUE(house.toggler);
    ASSERT_TRUE(house.nameText);
    EXPECT_EQ(house.nameText->text, "");
    EXPECT_EQ(house.StartPoint.get(), house.transform().Find("StartPoint"));
    EXPECT_EQ(house.StealPoint.get(), house.transform().Find("StealPoint"));
    EXPECT_EQ(house.type, game::HouseType::Empty);
    EXPECT_FALSE(Shown("Toggler/PlayerMarks/StealTrigger"));
    EXPECT_TRUE(Shown("Toggler/OtherMarks/Flag"));
    // Find also reaches the inactive deposit mark, so its collider can be checked while the house
    // is empty.
    const engine::Transform* deposit = house.transform().Find("Toggler/PlayerMarks/StealTrigger");
    ASSERT_NE(deposit, nullptr);
    const auto* volume = deposit->gameObject().GetComponent<engine::BoxCollider>();
    ASSERT_NE(volume, nullptr);
    EXPECT_TRUE(volume->isTrigger);
}

// A bot house must not take the player's delivery, so the deposit trigger lives only in the player's.
TEST_F(WorkerHouseTemplate, OnlyThePlayersHouseShowsItsDepositTriggerAndFlag) {
    house.InitPlayerHouse();
    EXPECT_EQ(house.nameText->text, "YOUR HOUSE");
    EXPECT_TRUE(Shown("Toggler/PlayerMarks/StealTrigger"));
    EXPECT_TRUE(Shown("Toggler/PlayerMarks/Flag"));
    EXPECT_FALSE(Shown("Toggler/OtherMarks/Flag"));
    // Giving the house up must restore the marks of a newly built one, or a former player house
    // would go on taking deliveries.
    house.Empty();
    EXPECT_FALSE(Shown("Toggler/PlayerMarks/StealTrigger"));
    EXPECT_TRUE(Shown("Toggler/OtherMarks/Flag"));
}

}  // namespace
