/*
 * Builds a mode's world from its layout struct, deriving the remaining measurements from the
 * field's size and the house count. BuildModeWorld works out the row position and ground size,
 * creates the environment, field and houses, and then calls the builders for buttons, keeper,
 * workers, day and night and the rest. The houses are created before the world manager because it
 * stores their components. Everything is centred on the origin, with x along the rows and z across
 * them.
 */
#include "content/Builders/ModeWorld.h"

#include <algorithm>
#include <string>

#include "content/Builders/Boosters.h"
#include "content/Builders/BotStealing.h"
#include "content/Builders/ChildObject.h"
#include "content/Builders/DayNightWorld.h"
#include "content/Builders/Disasters.h"
#include "content/Builders/Keeper.h"
#include "content/Builders/Look.h"
#include "content/Builders/Pedestals.h"
#include "content/Builders/PetFollow.h"
#include "content/Builders/WorkerField.h"
#include "content/Builders/WorldButtons.h"
#include "content/Builders/WorldGuides.h"
#include "content/Prefabs/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/Gameplay/Manager/WorldManagerBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"

namespace content {

using namespace engine;

namespace {

constexpr float kWalkway = 4.f;   // between the field's edge and a row's fronts
constexpr float kHouseGap = 2.f;  // between neighbouring houses in a row
constexpr float kMargin = 4.f;    // behind the rows and beside their ends
constexpr float kWallHeight = 3.f;
constexpr float kWallThickness = 1.f;

void BuildEnvironment(const ModeWorldLayout& layout, Vector2 groundSize) {
    GameObject& environment = GameObject::Create("Environment");
    environment.AddComponent<NavMeshSource>();
    // A block is placed by its centre, so one metre of thickness at y -0.5 puts the walking
    // surface at y 0, the height the other builders count from.
    CreateBlock(environment, "Ground", {0.f, -0.5f, 0.f}, {groundSize.x, 1.f, groundSize.y},
                layout.groundColour);
    // The walls stand just outside the ground, their inner faces on its edge, so they take no room
    // from it.
    const float halfX = groundSize.x * 0.5f + kWallThickness * 0.5f;
    const float halfZ = groundSize.y * 0.5f + kWallThickness * 0.5f;
    const float y = kWallHeight * 0.5f;
    // The walls along x are longer by a thickness at both ends and close the corners; the walls
    // along z can then match the ground's depth without overlapping them.
    const Vector3 alongX{groundSize.x + 2.f * kWallThickness, kWallHeight, kWallThickness};
    const Vector3 alongZ{kWallThickness, kWallHeight, groundSize.y};
    CreateBlock(environment, "WallNorth", {0.f, y, halfZ}, alongX, layout.wallColour);
    CreateBlock(environment, "WallSouth", {0.f, y, -halfZ}, alongX, layout.wallColour);
    CreateBlock(environment, "WallEast", {halfX, y, 0.f}, alongZ, layout.wallColour);
    CreateBlock(environment, "WallWest", {-halfX, y, 0.f}, alongZ, layout.wallColour);
}

// Fronts face the field: the north row turns round, the south row keeps the template's +z.
std::vector<GameObject*> BuildHouses(int count, float rowZ) {
    std::vector<GameObject*> built;
    GameObject& houses = GameObject::Create(kHousesName);
    const Prefab house = Prefab::Find(kWorkerHousePrefab);
    const float spacing = kWorkerHouseSize + kHouseGap;
    // Rounds up, so an odd count puts the extra house in the north row: 7 houses become 4 north
    // and 3 south.
    const int north = (count + 1) / 2;
    for (int i = 0; i < count; ++i) {
        const bool inNorth = i < north;
        const int inRow = inNorth ? north : count - north;
        const int index = inNorth ? i : i - north;
        // Centres a row on x 0: four houses stand at -1.5, -0.5, 0.5 and 1.5 spacings, three at
        // -1, 0 and 1.
        const float x = (static_cast<float>(index) - static_cast<float>(inRow - 1) * 0.5f) * spacing;
        const Vector3 position{x, 0.f, inNorth ? rowZ : -rowZ};
        const Quaternion rotation = Quaternion::Euler(0.f, inNorth ? 180.f : 0.f, 0.f);
        // A failed instance leaves a gap in the row and in the numbering, and is not in the
        // returned list, so a list index need not match a house's number.
        if (GameObject* go = Instantiate(house, position, rotation, &houses.transform())) {
            go->SetName("WorkerHouse" + std::to_string(i + 1));
            built.push_back(go);
        }
    }
    return built;
}

// The bots that own the other houses, their names, and how often their houses swap a worker.
void SetUpBotFill(game::WorldManagerBrk_Qv& manager) {
    manager.botTemplate = Prefab::Find(kPlayerBotPrefab);
    manager.nameData = Resources::Load<ZdBot::NameDatas>("Datas/Bots/Names");
    manager.refreshWorkerTimer = foundation::RandomCooldownTimer(20.f, 40.f);
}

// Takes the houses in the order they were built, the north row first.
void BuildWorldManager(const ModeWorldLayout& layout, const std::vector<GameObject*>& houses) {
    auto& manager = GameObject::Create(kWorldManagerName).AddComponent<game::WorldManagerBrk_Qv>();
    manager.data = Resources::Load<game::WorldDataBrk_Qv>(layout.worldData);
    manager.botHouseNumb = layout.botHouseNumb;
    SetUpBotFill(manager);
    SetUpBotStealing(manager);
    for (GameObject* house : houses)
        manager.houses.emplace_back(house->GetComponent<game::WorkerHouseBrk_Qv>());
}

void BuildJumpPads(const ModeWorldLayout& layout) {
    if (layout.jumpPads.empty()) return;
    // AddJumpTriggers looks the pads up by this name, so the two must change together. The pads
    // stand outside "Environment", the object that carries the navigation source.
    GameObject& pads = GameObject::Create("JumpPads");
    const Color padColour{0.2f, 0.6f, 1.f};
    for (size_t i = 0; i < layout.jumpPads.size(); ++i) {
        const auto& pad = layout.jumpPads[i];
        CreateBlock(pads, "JumpPad" + std::to_string(i + 1), pad.center, pad.size, padColour);
    }
}

}  // namespace

void BuildModeWorld(const ModeWorldLayout& layout) {
    // Must round the same way as the split in BuildHouses, or the ground would be sized for a
    // different row.
    const int perRow = (layout.houseCount + 1) / 2;
    // The centre line of a row. With a field 30 deep the house fronts lie at z 19, which is 15 for
    // half the field and 4 for the walkway, whatever the size of a house.
    const float rowZ = layout.fieldSize.y * 0.5f + kWalkway + kWorkerHouseSize * 0.5f;
    // Counts a gap for all houses in the row, one more than lies between them, which leaves an
    // extra metre at both ends besides the margin.
    const float rowWidth = static_cast<float>(perRow) * (kWorkerHouseSize + kHouseGap);
    // The wider of field and row decides the width. The depth runs from the origin to the back of
    // a row plus the margin, doubled because the rows mirror each other.
    const Vector2 groundSize{std::max(layout.fieldSize.x, rowWidth) + 2.f * kMargin,
                             2.f * (rowZ + kWorkerHouseSize * 0.5f + kMargin)};
    BuildEnvironment(layout, groundSize);

    GameObject& field = GameObject::Create(kFieldName);
    field.transform().SetLocalScale({layout.fieldSize.x, 1.f, layout.fieldSize.y});

    const auto houses = BuildHouses(layout.houseCount, rowZ);
    BuildJumpPads(layout);
    BuildWorldButtons(layout);
    BuildKeeper(layout.fieldSize);
    BuildWorkerField(layout);
    BuildDayNight(layout);
    BuildWorldManager(layout, houses);
    BuildWorldGuides(groundSize);
    BuildPetFollow();
    BuildPedestals(layout);
    BuildBoosterManager();
    BuildDisasters(layout, groundSize);
}

}  // namespace content
