#include <string>

#include "content/Builders/ChildObject.h"
#include "content/Builders/Look.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "content/Registry.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Prefab.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/TogglerGroup_Qv.h"
#include "game/Scripts/InGame/Characters/Toggler/Common/ActiveToggler_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerHouse_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerSlot_Qv.h"

namespace content {

using namespace engine;

namespace {

// Local space: the plot's centre on the ground, the open front facing +z.
constexpr float kHalf = kVariantHouseSize * 0.5f;
constexpr float kPlotTop = 0.2f;  // a step its owner walks up without climbing
constexpr float kWallHeight = 2.5f;
constexpr float kWallThickness = 0.3f;
constexpr float kFlagY = kPlotTop + kWallHeight + 0.5f;

// Two columns of seats along the side walls, facing the middle, where arriving workers walk in.
constexpr int kSlotsPerColumn = 5;
constexpr float kSlotX = 3.f;
constexpr float kFirstSlotZ = -3.f;  // the back wall's end
constexpr float kSlotGap = 1.2f;

const Color kPlotColour{0.75f, 0.8f, 0.85f};
const Color kWallColour{0.3f, 0.45f, 0.6f};
const Color kPlayerColour{0.2f, 0.8f, 0.3f};
const Color kOtherColour{0.55f, 0.55f, 0.55f};

void BuildShell(GameObject& root) {
    CreateBlock(root, "Plot", {0.f, kPlotTop * 0.5f, 0.f}, {kVariantHouseSize, kPlotTop, kVariantHouseSize},
                kPlotColour);
    const float wallY = kPlotTop + kWallHeight * 0.5f;
    const float inset = kHalf - kWallThickness * 0.5f;
    CreateBlock(root, "WallBack", {0.f, wallY, -inset}, {kVariantHouseSize, kWallHeight, kWallThickness},
                kWallColour);
    CreateBlock(root, "WallLeft", {-inset, wallY, 0.f}, {kWallThickness, kWallHeight, kVariantHouseSize},
                kWallColour);
    CreateBlock(root, "WallRight", {inset, wallY, 0.f}, {kWallThickness, kWallHeight, kVariantHouseSize},
                kWallColour);
}

GameObject& Point(GameObject& root, const char* name, Vector3 local) {
    GameObject& point = CreateChild(root, name);
    point.transform().SetLocalPosition(local);
    return point;
}

// One flag shown on the player's house, another on every other house.
game::TogglerGroup_Qv& BuildToggler(GameObject& root) {
    GameObject& togglerObject = CreateChild(root, "Toggler");
    auto& group = togglerObject.AddComponent<game::TogglerGroup_Qv>();
    const struct {
        const char* name;
        bool shownForPlayer;
        Color colour;
    } marks[] = {{"PlayerMarks", true, kPlayerColour}, {"OtherMarks", false, kOtherColour}};
    for (const auto& mark : marks) {
        GameObject& marksObject = CreateChild(togglerObject, mark.name);
        auto& toggle = marksObject.AddComponent<game::ActiveToggler_Qv>();
        toggle.activeOnOpen = mark.shownForPlayer;
        group.toggles.emplace_back(&toggle);
        GameObject& flag = Point(marksObject, "Flag", {0.f, kFlagY, -kHalf + 0.5f});
        AddLook(flag, Primitive::Box, {2.f, 1.f, 0.1f}, mark.colour);
    }
    group.SetState(false);  // built as an empty house
    return group;
}

void BuildSlots(GameObject& root, variant::WorkerHouse_Qv& house) {
    const Prefab slotTemplate = Prefab::Find(kVariantSlotPrefab);
    const struct {
        float x;
        float yaw;  // the seat faces the plot's middle
    } columns[] = {{-kSlotX, 90.f}, {kSlotX, -90.f}};
    int number = 0;
    for (const auto& column : columns) {
        for (int i = 0; i < kSlotsPerColumn; ++i) {
            const Vector3 at{column.x, kPlotTop, kFirstSlotZ + kSlotGap * static_cast<float>(i)};
            GameObject* slot = Instantiate(slotTemplate, &root.transform());
            if (!slot) continue;
            slot->SetName("Slot" + std::to_string(++number));
            slot->transform().SetLocalPosition(at);
            slot->transform().SetLocalRotation(Quaternion::Euler(0.f, column.yaw, 0.f));
            house.slots.emplace_back(slot->GetComponent<variant::WorkerSlot_Qv>());
        }
    }
}

void BuildHouse(GameObject& root) {
    root.AddComponent<NavMeshSource>();
    BuildShell(root);
    auto& house = root.AddComponent<variant::WorkerHouse_Qv>();
    house.toggler = BuildToggler(root);
    GameObject& board = Point(root, "NameBoard", {0.f, kFlagY + 1.f, -kHalf + 0.5f});
    AddLook(board, Primitive::Quad, {4.f, 0.8f, 0.f}, Color::white);
    auto& text = board.AddComponent<TextMesh>();
    text.color = Color::black;
    house.nameText = text;
    house.StartPoint = Point(root, "StartPoint", {0.f, kPlotTop, kHalf - 1.5f}).transform();
    house.StealPoint = Point(root, "StealPoint", {0.f, kPlotTop, -kHalf + 1.5f}).transform();
    house.boosterParent = Point(root, "BoosterParent", {-kHalf + 1.5f, kPlotTop, kHalf - 1.5f}).transform();
    BuildSlots(root, house);
}

}  // namespace

void RegisterVariantHousePrefab() { RegisterPrefab(kVariantHousePrefab, BuildHouse); }

}  // namespace content
