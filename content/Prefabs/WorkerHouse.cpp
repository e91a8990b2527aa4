/*
 * Builds the template of a worker house: a walled plot open at the front, the marks that tell the
 * player's house from the others, a name board and the points characters walk to. BuildWorkerHouse
 * makes the shell, then adds the house component and passes it by reference to the lock, slot,
 * guide and counter builders. Positions are derived from the plot size and wall constants, so
 * changing one of those moves the parts that depend on it.
 */
#include "content/Builders/ChildObject.h"
#include "content/Builders/HouseCounters.h"
#include "content/Builders/HouseGuides.h"
#include "content/Builders/HouseLock.h"
#include "content/Builders/Look.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/TextMesh.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/TogglerGroup_Qv.h"
#include "game/Scripts/InGame/Characters/Toggler/Common/ActiveToggler_Qv.h"

namespace content {

using namespace engine;

namespace {

// Local space: the plot's centre on the ground, the open front facing +z (the field side).
constexpr float kHalf = kWorkerHouseSize * 0.5f;
constexpr float kPlotTop = 0.2f;  // a step the owners walk up without climbing
constexpr float kWallHeight = 2.5f;
constexpr float kWallThickness = 0.3f;

const Color kPlotColour{0.85f, 0.78f, 0.6f};
const Color kWallColour{0.7f, 0.35f, 0.25f};
const Color kPlayerColour{0.2f, 0.8f, 0.3f};
const Color kOtherColour{0.55f, 0.55f, 0.55f};

// Three walls stand on the plot; the +z side gets none and stays open.
void BuildShell(GameObject& root) {
    CreateBlock(root, "Plot", {0.f, kPlotTop * 0.5f, 0.f}, {kWorkerHouseSize, kPlotTop, kWorkerHouseSize},
                kPlotColour);
    // Centre height of a wall: 0.2 + 1.25 = 1.45, so it spans from the plot's top at 0.2 to 2.7.
    const float wallY = kPlotTop + kWallHeight * 0.5f;
    // Half a thickness in from the edge, which puts a wall's outer face flush with the plot's
    // side.
    const float wallInset = kHalf - kWallThickness * 0.5f;
    CreateBlock(root, "WallBack", {0.f, wallY, -wallInset}, {kWorkerHouseSize, kWallHeight, kWallThickness},
                kWallColour);
    CreateBlock(root, "WallLeft", {-wallInset, wallY, 0.f}, {kWallThickness, kWallHeight, kWorkerHouseSize},
                kWallColour);
    CreateBlock(root, "WallRight", {wallInset, wallY, 0.f}, {kWallThickness, kWallHeight, kWorkerHouseSize},
                kWallColour);
}

GameObject& Point(GameObject& root, const char* name, Vector3 local) {
    GameObject& point = CreateChild(root, name);
    point.transform().SetLocalPosition(local);
    return point;
}

// Two members: marks shown only on the player's house (its colour flag and the deposit trigger, so a
// bot house never takes the player's delivery) and marks shown on every other house.
game::TogglerGroup_Qv& BuildToggler(GameObject& root) {
    GameObject& togglerObject = CreateChild(root, "Toggler");
    auto& group = togglerObject.AddComponent<game::TogglerGroup_Qv>();

    GameObject& playerMarks = CreateChild(togglerObject, "PlayerMarks");
    group.toggles.emplace_back(&playerMarks.AddComponent<game::ActiveToggler_Qv>());
    GameObject& playerFlag = CreateChild(playerMarks, "Flag");
    // The centre is at 0.2 + 2.5 + 0.5 = 3.2, so a flag one unit high rests on the wall's top at
    // 2.7. The other flag uses the same place, as the two marks take turns.
    playerFlag.transform().SetLocalPosition({0.f, kPlotTop + kWallHeight + 0.5f, -kHalf + 0.5f});
    AddLook(playerFlag, Primitive::Box, {2.f, 1.f, 0.1f}, kPlayerColour);
    GameObject& deposit = CreateChild(playerMarks, "StealTrigger");
    // Centred at 1.2 with a height of 2, the volume starts at the plot's top. In depth it covers
    // 0.5 to 2.5 in front of the back edge, and StealPoint lies in its middle.
    deposit.transform().SetLocalPosition({0.f, kPlotTop + 1.f, -kHalf + 1.5f});
    auto& volume = deposit.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    // Two wall thicknesses narrower than the plot, so it fills the space between the side walls
    // without entering them.
    volume.SetSize({kWorkerHouseSize - 2.f * kWallThickness, 2.f, 2.f});

    GameObject& otherMarks = CreateChild(togglerObject, "OtherMarks");
    auto& other = otherMarks.AddComponent<game::ActiveToggler_Qv>();
    // Gives this member the opposite response to the group's state, so it shows while the player's
    // marks are hidden.
    other.activeOnOpen = false;
    group.toggles.emplace_back(&other);
    GameObject& otherFlag = CreateChild(otherMarks, "Flag");
    otherFlag.transform().SetLocalPosition({0.f, kPlotTop + kWallHeight + 0.5f, -kHalf + 0.5f});
    AddLook(otherFlag, Primitive::Box, {2.f, 1.f, 0.1f}, kOtherColour);

    // Set after both members are in the list, so that the state reaches them both.
    group.SetState(false);  // built as an empty house
    return group;
}

void BuildWorkerHouse(GameObject& root) {
    root.AddComponent<NavMeshSource>();
    BuildShell(root);

    // Has to exist before the toggler, points and builders below, which are stored in it or write
    // to it.
    auto& house = root.AddComponent<game::WorkerHouseBrk_Qv>();
    house.notifyTimer.timeDelay = 2.f;
    house.toggler = BuildToggler(root);

    // Centred at 4.2 and 0.8 high, the board starts at 3.8, just above the flag's top at 3.7.
    GameObject& board = Point(root, "NameBoard", {0.f, kPlotTop + kWallHeight + 1.5f, -kHalf + 0.5f});
    AddLook(board, Primitive::Quad, {4.f, 0.8f, 0.f}, Color::white);
    auto& text = board.AddComponent<TextMesh>();
    text.color = Color::black;
    house.nameText = text;

    // StartPoint is 1.5 inside the open front, StealPoint 1.5 inside the back wall's edge; both
    // are at floor height.
    house.StartPoint = Point(root, "StartPoint", {0.f, kPlotTop, kHalf - 1.5f}).transform();
    house.StealPoint = Point(root, "StealPoint", {0.f, kPlotTop, -kHalf + 1.5f}).transform();
    BuildHouseLock(root, house);
    BuildWorkerSlots(root, house);
    BuildHouseGuides(root, house);
    BuildHouseCounters(root, house);
}

}  // namespace

void RegisterWorkerHousePrefab() { RegisterPrefab(kWorkerHousePrefab, BuildWorkerHouse); }

}  // namespace content
