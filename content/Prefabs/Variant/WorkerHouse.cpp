#include <string>

#include <fmt/format.h>

#include "content/Builders/ChildObject.h"
#include "content/Builders/Look.h"
#include "content/Builders/VariantTutorials.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "content/Registry.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Prefab.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/TogglerGroup_Qv.h"
#include "game/Scripts/InGame/Characters/Toggler/Common/ActiveToggler_Qv.h"
#include "variant/Scripts/GUI/WatchAdsCountText_Qv.h"
#include "variant/Scripts/InGame/Map/AddBarrierTimeButtonClick_Qv.h"
#include "variant/Scripts/InGame/Map/AddBarrierTimeButton_Qv.h"
#include "variant/Scripts/InGame/Map/AddBarrierTime_Qv.h"
#include "variant/Scripts/InGame/Map/HouseLocker_Qv.h"
#include "variant/Scripts/InGame/Map/LockerGroup_Qv.h"
#include "variant/Scripts/InGame/Map/PlayerTriggerArea_Qv.h"
#include "variant/Scripts/InGame/Map/StealTrigger_Qv.h"
#include "variant/Scripts/InGame/Map/WatchAdsButton_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerHouse_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerSlotSaver_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerSlot_Qv.h"

namespace content {

using namespace engine;

namespace {

// Local space: the plot's centre on the ground, the open front facing +z.
constexpr float kHalf = kVariantHouseSize * 0.5f;
// The plot is painted on the ground: the variant's walkers do not step up ledges, they jump them.
constexpr float kPlotTop = 0.f;
constexpr float kWallHeight = 2.5f;
constexpr float kWallThickness = 0.3f;
constexpr float kFlagY = kPlotTop + kWallHeight + 0.5f;

// Two columns of seats along the side walls, facing the middle, where arriving workers walk in.
constexpr int kSlotsPerColumn = 5;
constexpr float kSlotX = 3.f;
constexpr float kFirstSlotZ = -3.f;  // the back wall's end
constexpr float kSlotGap = 1.2f;

// The last seats start locked; a video opens each.
constexpr int kFirstLockedSlot = 9;
// A lock lasts a minute; bots draw theirs from 15 s up to it.
constexpr float kBaseLockTime = 60.f;
constexpr float kPadSide = 1.2f;
// The player is told of what his body touches above the knees: a pad's volume rises that high.
constexpr float kPadTriggerHeight = 3.f;
// Inside the open front, on either side of the door: the lock pad and the add-time point.
constexpr Vector3 kLockPadAt{2.6f, kPlotTop, kHalf - 0.9f};
constexpr Vector3 kAddTimeAt{-2.6f, kPlotTop, kHalf - 0.9f};
// Outside the front, where the player stands to break a bot's lock.
constexpr Vector3 kUnlockAt{0.f, 0.f, kHalf + 1.5f};
constexpr Vector3 kUnlockAreaSize{3.f, 3.f, 2.f};
// The aisle between the rows of seats, short of the start point by the front.
constexpr Vector3 kDropOffAt{0.f, 0.f, -1.f};
constexpr Vector3 kDropOffSize{2.4f, 3.f, 5.f};

const Color kPlotColour{0.75f, 0.8f, 0.85f};
const Color kWallColour{0.3f, 0.45f, 0.6f};
const Color kPlayerColour{0.2f, 0.8f, 0.3f};
const Color kOtherColour{0.55f, 0.55f, 0.55f};
const Color kBarrierColour{0.9f, 0.2f, 0.2f, 0.5f};
const Color kLockPadColour{0.3f, 0.3f, 0.9f};
const Color kAddTimeColour{0.6f, 0.3f, 0.9f};

GameObject& Point(GameObject& root, const char* name, Vector3 local) {
    GameObject& point = CreateChild(root, name);
    point.transform().SetLocalPosition(local);
    return point;
}

void BuildShell(GameObject& root) {
    GameObject& plot = Point(root, "Plot", {0.f, 0.01f, 0.f});
    AddLook(plot, Primitive::Quad, {kVariantHouseSize, 0.f, kVariantHouseSize}, kPlotColour);
    const float wallY = kPlotTop + kWallHeight * 0.5f;
    const float inset = kHalf - kWallThickness * 0.5f;
    CreateBlock(root, "WallBack", {0.f, wallY, -inset}, {kVariantHouseSize, kWallHeight, kWallThickness},
                kWallColour);
    CreateBlock(root, "WallLeft", {-inset, wallY, 0.f}, {kWallThickness, kWallHeight, kVariantHouseSize},
                kWallColour);
    CreateBlock(root, "WallRight", {inset, wallY, 0.f}, {kWallThickness, kWallHeight, kVariantHouseSize},
                kWallColour);
}

variant::PlayerTriggerArea_Qv& TriggerArea(GameObject& object, Vector3 size) {
    auto& volume = object.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.SetSize(size);
    return object.AddComponent<variant::PlayerTriggerArea_Qv>();
}

TextMesh& Sign(GameObject& parent, Vector3 local) {
    auto& text = Point(parent, "Text", local).AddComponent<TextMesh>();
    text.color = Color::white;
    return text;
}

// A toggler that shows its one child while its state is true.
game::TogglerGroup_Qv& ShownWhenOn(GameObject& parent, const char* name, GameObject*& shown) {
    GameObject& object = CreateChild(parent, name);
    auto& group = object.AddComponent<game::TogglerGroup_Qv>();
    GameObject& child = CreateChild(object, "On");
    auto& toggle = child.AddComponent<game::ActiveToggler_Qv>();
    toggle.activeOnOpen = true;
    group.toggles.emplace_back(&toggle);
    group.SetState(false);
    shown = &child;
    return group;
}

// The barrier across the front (a look: bots read the lock, the owner walks through) and its lock.
variant::HouseLocker_Qv& BuildLocker(GameObject& root) {
    auto& locker = root.AddComponent<variant::HouseLocker_Qv>();
    locker.baseLockTime = kBaseLockTime;
    GameObject* barrier = nullptr;
    locker.toggler = ShownWhenOn(root, "Barrier", barrier);
    barrier->transform().SetLocalPosition({0.f, kPlotTop + kWallHeight * 0.5f, kHalf});
    AddLook(*barrier, Primitive::Quad, {kVariantHouseSize, kWallHeight, 0.f}, kBarrierColour);
    locker.movePoint = Point(root, "LockPoint", kLockPadAt).transform();
    return locker;
}

// The player's pad that locks the house, with the count-down sign.
void BuildLockPad(GameObject& marks, variant::HouseLocker_Qv& locker) {
    GameObject& pad = Point(marks, "LockPad", kLockPadAt);
    AddLook(pad, Primitive::Quad, {kPadSide, 0.f, kPadSide}, kLockPadColour);
    auto& volume = pad.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.SetSize({kPadSide, kPadTriggerHeight, kPadSide});
    auto& group = pad.AddComponent<variant::LockerGroup_Qv>();
    group.locker = locker;
    GameObject* lockedLook = nullptr;
    group.toggler = ShownWhenOn(pad, "Locked", lockedLook);
    group.timeText = Sign(*lockedLook, {0.f, 2.f, 0.f});
}

// The player's point that adds minutes to the lock for a video: a ring that fills while he stands in
// it, or a button, as the remote switch says.
void BuildAddTime(GameObject& marks, variant::HouseLocker_Qv& locker) {
    GameObject& point = Point(marks, "AddTime", kAddTimeAt);
    AddLook(point, Primitive::Quad, {kPadSide, 0.f, kPadSide}, kAddTimeColour);
    auto& area = TriggerArea(point, {kPadSide, kPadTriggerHeight, kPadSide});
    auto& addTime = point.AddComponent<variant::AddBarrierTime_Qv>();
    addTime.locker = locker;
    addTime.timeText = Sign(point, {0.f, 2.f, 0.f});
    auto& ring = Point(point, "CountDown", Vector3::zero).AddComponent<variant::AddBarrierTimeButton_Qv>();
    ring.area = area;
    ring.followerTemplate = Prefab::Find(kVariantTextButtonPrefab);
    addTime.addTimeButton = ring;
    auto& tap = Point(point, "Tap", Vector3::zero).AddComponent<variant::AddBarrierTimeButtonClick_Qv>();
    tap.area = area;
    tap.followerTemplate = Prefab::Find(kVariantTextButtonPrefab);
    addTime.watchAds = tap;
}

// The player's drop-off zone: the aisle between the two rows of seats, where a carried worker is seated.
void BuildDropOff(GameObject& marks, variant::WorkerHouse_Qv& house) {
    GameObject& zone = Point(marks, "DropOff", kDropOffAt);
    auto& volume = zone.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.SetSize(kDropOffSize);
    zone.AddComponent<variant::StealTrigger_Qv>().workerHouse = house;
}

// On every other house: the button that breaks its lock for videos, and what they cost.
void BuildUnlock(GameObject& marks, variant::HouseLocker_Qv& locker) {
    GameObject& point = Point(marks, "Unlock", kUnlockAt);
    auto& area = TriggerArea(point, kUnlockAreaSize);
    auto& unlock = point.AddComponent<variant::WatchAdsButton_Qv>();
    unlock.area = area;
    unlock.location = variant::HouseLocker_Qv::kUnlockLocation;
    unlock.followerTemplate = Prefab::Find(kVariantTextButtonPrefab);
    locker.unlockButton = unlock;
    point.AddComponent<variant::WatchAdsCountText_Qv>().countText = Sign(point, {0.f, 2.5f, 0.f});
}

// One flag shown on the player's house, another on every other house.
game::TogglerGroup_Qv& BuildToggler(GameObject& root, variant::WorkerHouse_Qv& house) {
    variant::HouseLocker_Qv& locker = *house.locker;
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
        if (mark.shownForPlayer) {
            BuildLockPad(marksObject, locker);
            BuildDropOff(marksObject, house);
            BuildAddTime(marksObject, locker);
        } else {
            BuildUnlock(marksObject, locker);
        }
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
            auto* saver = slot->GetComponent<variant::WorkerSlotSaver_Qv>();
            // The same ids in every house: whichever house is the player's finds his seats.
            saver->ID = fmt::format("s{}", number);
            saver->defaultLock = number >= kFirstLockedSlot;
            house.savers.emplace_back(saver);
        }
    }
}

void BuildHouse(GameObject& root) {
    root.AddComponent<NavMeshSource>();
    BuildShell(root);
    auto& house = root.AddComponent<variant::WorkerHouse_Qv>();
    house.locker = BuildLocker(root);
    house.toggler = BuildToggler(root, house);
    GameObject& board = Point(root, "NameBoard", {0.f, kFlagY + 1.f, -kHalf + 0.5f});
    AddLook(board, Primitive::Quad, {4.f, 0.8f, 0.f}, Color::white);
    auto& text = board.AddComponent<TextMesh>();
    text.color = Color::black;
    house.nameText = text;
    house.StartPoint = Point(root, "StartPoint", {0.f, kPlotTop, kHalf - 1.5f}).transform();
    house.StealPoint = Point(root, "StealPoint", {0.f, kPlotTop, -kHalf + 1.5f}).transform();
    house.boosterParent = Point(root, "BoosterParent", {-kHalf + 1.5f, kPlotTop, kHalf - 1.5f}).transform();
    BuildSlots(root, house);
    // The first steps' guides go with the player's marks, so only his house shows them.
    if (Transform* marks = root.transform().Find("Toggler/PlayerMarks")) {
        Transform* pad = marks->Find("LockPad");
        if (auto* group = pad ? pad->gameObject().GetComponent<variant::LockerGroup_Qv>() : nullptr)
            BuildVariantHouseTutorials(marks->gameObject(), house, *group);
    }
}

}  // namespace

void RegisterVariantHousePrefab() { RegisterPrefab(kVariantHousePrefab, BuildHouse); }

}  // namespace content
