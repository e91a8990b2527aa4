/*
 * Builds a house's lock: the locker with its barrier on the root, then the pads that work on it.
 * The locker is made first and passed to the pad builders, so the lock pad, the time offer and the
 * unlock button share one locker. The first two go under the player's marks and the unlock button
 * under the others' marks, so which pads show depends on whose house it is.
 */
#include "content/Builders/HouseLock.h"

#include "content/Builders/ChildObject.h"
#include "content/Builders/Look.h"
#include "content/Prefabs/Prefabs.h"
#include "engine/core/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Prefab.h"
#include "game/Gameplay/Worker/House/AddBarrierTimeBrk_Qv.h"
#include "game/Gameplay/Worker/House/HouseLockerBrk_Qv.h"
#include "game/Gameplay/Worker/House/LockerGroupBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Gameplay/World Button/AddBarrierTimeButtonBrk_Qv.h"
#include "game/Gameplay/World Button/WatchAdsButtonBrk_Qv.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/TogglerGroup_Qv.h"
#include "game/Scripts/InGame/Characters/Toggler/Common/ActiveToggler_Qv.h"

namespace content {

using namespace engine;
using game::HouseLockerBrk_Qv;

namespace {

// Local space of the house template: the plot's centre, the open front toward +z.
constexpr float kHalf = kWorkerHouseSize * 0.5f;
// Height of the plot's floor. Things standing on the plot add it to their y, while the unlock pad
// outside the front starts from zero.
constexpr float kPlotTop = 0.2f;
constexpr Vector3 kPadSize{1.6f, 1.f, 1.6f};
const Color kBarrierColour{0.3f, 0.6f, 1.f, 0.35f};
const Color kPadColour{0.25f, 0.45f, 0.95f};
const Color kOfferColour{0.95f, 0.75f, 0.2f};
const Color kUnlockColour{0.9f, 0.3f, 0.3f};

GameObject& Placed(GameObject& parent, const char* name, Vector3 local) {
    GameObject& go = CreateChild(parent, name);
    go.transform().SetLocalPosition(local);
    return go;
}

// A flat pad a character stands on, its trigger volume reaching up to the knees.
GameObject& Pad(GameObject& parent, const char* name, Vector3 local, Color colour) {
    GameObject& pad = Placed(parent, name, local);
    auto& volume = pad.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.SetSize(kPadSize);
    // The pad's origin is the middle of its volume, 0.5 above the floor. Lowering the slab by 0.48
    // puts its centre at 0.02, so at 0.04 thick it lies flat on the floor.
    GameObject& look = Placed(pad, "Look", {0.f, -kPadSize.y * 0.5f + 0.02f, 0.f});
    AddLook(look, Primitive::Box, {kPadSize.x, 0.04f, kPadSize.z}, colour);
    return pad;
}

// Returns the text, not its object, so callers can store it straight in a component's field.
TextMesh& Board(GameObject& parent, const char* name, Vector3 local) {
    GameObject& board = Placed(parent, name, local);
    auto& text = board.AddComponent<TextMesh>();
    text.fontSize = 24.f;
    return text;
}

// Shown while locked: a wall of light across the open front (no collider; the lock keeps thieves out).
HouseLockerBrk_Qv& BuildLocker(GameObject& root) {
    GameObject& lockerObject = CreateChild(root, "Locker");
    auto& locker = lockerObject.AddComponent<game::HouseLockerBrk_Qv>();
    GameObject& barrierObject = CreateChild(lockerObject, "Barrier");
    auto& barrier = barrierObject.AddComponent<game::TogglerGroup_Qv>();
    // Its centre is at 0.2 + 1.25 = 1.45, so at 2.5 high the wall spans 0.2 to 2.7, starting on
    // the plot's floor. It sits 0.1 inside the front edge, so its outer face stays within the
    // plot.
    GameObject& wall = Placed(barrierObject, "Wall", {0.f, kPlotTop + 1.25f, kHalf - 0.1f});
    AddLook(wall, Primitive::Box, {kWorkerHouseSize, 2.5f, 0.1f}, kBarrierColour);
    barrier.toggles.emplace_back(&wall.AddComponent<game::ActiveToggler_Qv>());
    // Called after the wall has joined the group, so the closed state reaches it and the house
    // starts without a visible barrier.
    barrier.SetState(false);
    locker.toggler = barrier;
    // Has the same x and z as the lock pad below, so whoever is sent to this point ends up on the
    // pad. Move the two together.
    locker.movePoint = Placed(lockerObject, "MovePoint", {-kHalf + 1.5f, kPlotTop, kHalf - 1.5f}).transform();
    return locker;
}

void BuildLockPad(GameObject& marks, HouseLockerBrk_Qv& locker) {
    GameObject& pad =
        Pad(marks, kLockPadName, {-kHalf + 1.5f, kPlotTop + kPadSize.y * 0.5f, kHalf - 1.5f}, kPadColour);
    // The group works on the shared locker, while the time board and the lit mark are its own
    // displays on the pad.
    auto& group = pad.AddComponent<game::LockerGroupBrk_Qv>();
    group.locker = locker;
    group.timeText = Board(pad, "TimeBoard", {0.f, 2.f, 0.f});
    // The pad's lit mark, shown while the house is locked.
    GameObject& lit = Placed(pad, "Lit", {0.f, 0.6f, 0.f});
    AddLook(lit, Primitive::Sphere, {0.4f, 0.4f, 0.4f}, kPadColour);
    // A second group, separate from the barrier's: the barrier belongs to the locker on the root,
    // this one to a pad under the player's marks.
    auto& toggler = pad.AddComponent<game::TogglerGroup_Qv>();
    toggler.toggles.emplace_back(&lit.AddComponent<game::ActiveToggler_Qv>());
    group.toggler = toggler;
}

void BuildAddTimeOffer(GameObject& marks, HouseLockerBrk_Qv& locker) {
    // Mirrors the lock pad in the other front corner. At 1.5 from the edges a pad reaching 0.8
    // leaves 0.7 of floor around its outer sides.
    GameObject& pad = Pad(marks, kAddTimeOfferName,
                          {kHalf - 1.5f, kPlotTop + kPadSize.y * 0.5f, kHalf - 1.5f}, kOfferColour);
    auto& button = pad.AddComponent<game::AddBarrierTimeButtonBrk_Qv>();
    button.followerTemplate = Prefab::Find(kTextButtonPrefab);
    auto& offer = pad.AddComponent<game::AddBarrierTimeBrk_Qv>();
    offer.locker = locker;
    offer.addTimeButton = button;
    offer.timeText = Board(pad, "TimeBoard", {0.f, 2.f, 0.f});
}

// Outside the front, where a thief stands before the barrier.
void BuildUnlockButton(GameObject& marks, HouseLockerBrk_Qv& locker) {
    // At 1.2 past the front the pad begins 0.4 outside the plot, clear of the barrier, so it can
    // be reached while the house is locked.
    GameObject& pad = Pad(marks, kUnlockButtonName, {0.f, kPadSize.y * 0.5f, kHalf + 1.2f}, kUnlockColour);
    auto& button = pad.AddComponent<game::WatchAdsButtonBrk_Qv>();
    button.followerTemplate = Prefab::Find(kTextButtonPrefab);
    // The link runs from locker to button, the reverse of the other two pads: here no component on
    // the pad holds the locker.
    locker.unlockButton = button;
}

}  // namespace

void BuildHouseLock(GameObject& root, game::WorkerHouseBrk_Qv& house) {
    HouseLockerBrk_Qv& locker = BuildLocker(root);
    // Set before the marks are looked up, so a template without them still has a working reference
    // to its locker and barrier and lacks just the pads. BuildHouseGuides reads this field later
    // for its lock pointer.
    house.locker = locker;
    Transform* playerMarks = root.transform().Find("Toggler/PlayerMarks");
    Transform* otherMarks = root.transform().Find("Toggler/OtherMarks");
    if (!playerMarks || !otherMarks) {
        Debug::LogError("[HouseLock] " + root.name() +
                        " has no Toggler/PlayerMarks and OtherMarks; no lock pad");
        return;
    }
    BuildLockPad(playerMarks->gameObject(), locker);
    BuildAddTimeOffer(playerMarks->gameObject(), locker);
    BuildUnlockButton(otherMarks->gameObject(), locker);
}

}  // namespace content
