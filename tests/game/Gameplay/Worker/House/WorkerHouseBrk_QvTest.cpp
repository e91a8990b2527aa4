/*
 * Checks how a house shows its role on a name board and through a toggler group. The fixture wires
 * both by hand to a bare house, with one group member that records the last state it received, so
 * the tests see the effect of InitPlayerHouse, Empty and SetName directly.
 */
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/TogglerGroup_Qv.h"
#include "tests/game/Scripts/InGame/Characters/Toggler/TogglerTestSupport.h"

using namespace game;
using togglertest::ManualToggler;

namespace {

// A house with its name board and a toggler group of one member that records the state it was given.
class WorkerHouse : public testsupport::EngineTest {
protected:
    // These members are built in the order written, so the object exists before the house is added
    // to it.
    engine::GameObject& root = engine::GameObject::Create("House");
    WorkerHouseBrk_Qv& house = root.AddComponent<WorkerHouseBrk_Qv>();
    engine::TextMesh& board = engine::GameObject::Create("NameBoard").AddComponent<engine::TextMesh>();
    ManualToggler& member = engine::GameObject::Create("Marks").AddComponent<ManualToggler>();

    WorkerHouse() {
        auto& group = engine::GameObject::Create("Toggler").AddComponent<TogglerGroup_Qv>();
        group.toggles.emplace_back(&member);
        house.toggler = group;
        house.nameText = board;
    }
};

TEST_F(WorkerHouse, InitPlayerHouseNamesItAndOpensItsToggler) {
    house.InitPlayerHouse();
    EXPECT_EQ(board.text, "YOUR HOUSE");
    // State 1 means open and 0 closed, as the group passes it on to its member.
    EXPECT_EQ(member.state, 1);
    EXPECT_EQ(house.type, HouseType::Player_Qv);
}

TEST_F(WorkerHouse, EmptyClearsTheBoardAndClosesTheToggler) {
    // Becoming the player's house first gives Empty a name, an open toggler and a type to undo.
    house.InitPlayerHouse();
    house.Empty();
    EXPECT_EQ(board.text, "");
    EXPECT_EQ(member.state, 0);
    EXPECT_EQ(house.type, HouseType::Empty);
}

TEST_F(WorkerHouse, SetNameWritesTheBoard) {
    house.SetName("Bob");
    EXPECT_EQ(board.text, "Bob");
}

TEST_F(WorkerHouse, WithoutBoardOrTogglerTheTypeStillChangesAndOneWarningEach) {
    testsupport::LogCapture log;
    house.nameText = nullptr;
    house.toggler = nullptr;
    // Both calls miss the board and the toggler, yet each missing part is reported once, not once
    // per call.
    house.InitPlayerHouse();
    house.Empty();
    EXPECT_EQ(house.type, HouseType::Empty);
    EXPECT_EQ(log.Count("has no name board"), 1);
    EXPECT_EQ(log.Count("has no toggler group"), 1);
}

// Pins the number behind each value, so reordering or inserting an entry fails here.
TEST(HouseType, StoredValuesAreFixed) {
    EXPECT_EQ(static_cast<int>(HouseType::Empty), 0);
    EXPECT_EQ(static_cast<int>(HouseType::Player_Qv), 1);
    EXPECT_EQ(static_cast<int>(HouseType::Bot_Qv), 2);
}

}  // namespace
