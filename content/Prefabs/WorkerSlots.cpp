/*
 * Fills a house with its seats, each one a small tree of stand, money pile, buttons, spinner and
 * lock. BuildWorkerSlots runs BuildSlot once per index; the index decides the seat's column,
 * place, saver ID and starting lock. BuildSlot wires the slot, its saver, pile and spinner to one
 * another, and then adds slot and saver to the house's lists. Parts are placed in the seat's own
 * space, where +z points to the aisle, so both columns share one set of offsets.
 */
#include <string>

#include "content/Builders/ChildObject.h"
#include "content/Builders/Look.h"
#include "content/Prefabs/Prefabs.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "foundation/Scripts/Animations/SpringAnimation.h"
#include "game/Gameplay/Worker/EffectSpawnerBrk_Qv.h"
#include "game/Gameplay/Worker/House/MoneyProducerBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerSlot/LuckySpinnerBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerSlot/WorkerSlotBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerSlot/WorkerSlotSaverBrk_Qv.h"
#include "game/Gameplay/World Button/UpgradeButtonPointBrk_Qv.h"
#include "game/Gameplay/World Button/WatchAdsButtonBrk_Qv.h"
#include "game/Gameplay/World Button/WorldButtonBrk_Qv.h"
#include "game/Gameplay/World Button/WorldSellButtonBrk_Qv.h"

namespace content {

using namespace engine;

namespace {

// Two columns of seats along the side walls, facing the middle aisle; the last seats start locked.
constexpr int kColumnSlots = kWorkerHouseSlotCount / 2;
constexpr float kColumnX = 3.f;
constexpr float kFirstZ = -2.9f;  // clear of the lock pads at the front corners
constexpr float kSpacing = 0.85f;
// Equal to the plot's top in the house shell; the two have to change together or the seats sink
// into the floor or float above it.
constexpr float kFloor = 0.2f;

const Color kPileColour{1.f, 0.85f, 0.2f};
const Color kLockColour{0.8f, 0.15f, 0.15f, 0.6f};

GameObject& Point(GameObject& parent, const char* name, Vector3 local) {
    GameObject& point = CreateChild(parent, name);
    point.transform().SetLocalPosition(local);
    return point;
}

// A trigger from the floor to above a character's head, so a character standing there overlaps it.
void AddStandVolume(GameObject& go, float width) {
    auto& volume = go.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.SetSize({width, 2.f, width});
    volume.SetCenter({0.f, 1.f, 0.f});
}

// A point a character steps into to see its button.
template <typename Button>
Button& AddButton(GameObject& parent, const char* name, Vector3 local, const char* followerPath) {
    GameObject& go = Point(parent, name, local);
    AddStandVolume(go, 0.8f);
    auto& button = go.AddComponent<Button>();
    button.followerTemplate = Prefab::Find(followerPath);
    return button;
}

// Sits 0.6 in front of the worker. Its trigger spans 0.2 to 1.0 along the seat's z while the
// buttons' span 0.8 to 1.6, so a character between 0.8 and 1.0 overlaps both.
game::MoneyProducerBrk_Qv& BuildPile(GameObject& slot) {
    GameObject& go = Point(slot, "MoneyPile", {0.f, 0.f, 0.6f});
    AddLook(go, Primitive::Box, {0.6f, 0.15f, 0.6f}, kPileColour);
    AddStandVolume(go, 0.8f);
    auto& pile = go.AddComponent<game::MoneyProducerBrk_Qv>();
    GameObject& label = Point(go, "MoneyText", {0.f, 0.8f, 0.f});
    pile.moneyText = label.AddComponent<TextMesh>();
    pile.collectParticle = go.AddComponent<ParticleSystem>();
    pile.collectSounds = {AudioClip::Create("collect_money_0", 0.3f),
                          AudioClip::Create("collect_money_1", 0.3f)};
    return pile;
}

game::EffectSpawnerBrk_Qv& AddEffect(GameObject& parent, const char* name) {
    auto& effect = CreateChild(parent, name).AddComponent<game::EffectSpawnerBrk_Qv>();
    effect.effectTemplate = Prefab::Find(kWorkerPuffPrefab);
    return effect;
}

// One seat: the worker's stand, its pile toward the aisle, its buttons where the player stands in
// front of it, the spinner of a lucky box and the lock over it.
void BuildSlot(GameObject& row, game::WorkerHouseBrk_Qv& house, int index) {
    // With 10 seats a column holds 5: index 7 is on the right at place 2, so its z is -2.9 + 2 *
    // 0.85 = -1.2. The seat count has to be even; with 7, index 6 would land on the same spot as
    // index 3.
    const bool left = index < kColumnSlots;
    const float inward = left ? 1.f : -1.f;  // toward the aisle
    const int inColumn = index % kColumnSlots;
    // The left column stands at x = -3 and the right one at x = 3.
    GameObject& go = Point(row, ("Slot" + std::to_string(index)).c_str(),
                           {-inward * kColumnX, kFloor, kFirstZ + kSpacing * static_cast<float>(inColumn)});
    // Turns the seat so its local +z points to the aisle; the offsets below rely on this.
    go.transform().SetLocalEulerAngles({0.f, left ? 90.f : -90.f, 0.f});
    auto& slot = go.AddComponent<game::WorkerSlotBrk_Qv>();
    auto& saver = go.AddComponent<game::WorkerSlotSaverBrk_Qv>();

    GameObject& stand = Point(go, "CharacterSlot", {0.f, 0.f, 0.f});
    slot.characterSlot = stand.transform();
    slot.upgradeAnim = stand.AddComponent<HjExtension::Animation::SpringAnimation>();
    // Beyond the buttons at 1.2, so a left seat's point lies at x = -3 + 1.8 = -1.2, still short
    // of the aisle's middle.
    slot.movePoint = Point(go, "MovePoint", {0.f, 0.f, 1.8f}).transform();
    auto& pile = BuildPile(go);
    slot.moneyProducer = pile;

    // Side by side along the column, so two shown at once are told apart.
    slot.sellButton =
        AddButton<game::WorldSellButtonBrk_Qv>(go, "SellButton", {-0.3f, 0.f, 1.2f}, kTextButtonPrefab);
    slot.upgradeButton = AddButton<game::UpgradeButtonPointBrk_Qv>(go, "UpgradeButton", {0.3f, 0.f, 1.2f},
                                                                   kUpgradeButtonPrefab);
    slot.stealButton =
        AddButton<game::WatchAdsButtonBrk_Qv>(go, "StealButton", {0.f, 0.f, 1.2f}, kTextButtonPrefab);
    // Takes the same spot as the sell button, and the spin button below takes that of the upgrade
    // button. Those pairs would cover each other if shown at once.
    slot.skipWaitButton =
        AddButton<game::WorldButtonBrk_Qv>(go, "SkipWaitButton", {-0.3f, 0.f, 1.2f}, kWorldButtonPrefab);
    slot.randomButton =
        AddButton<game::WorldButtonBrk_Qv>(go, "SpinButton", {0.3f, 0.f, 1.2f}, kWorldButtonPrefab);
    slot.upgradeEffect = AddEffect(go, "UpgradeEffect");
    slot.sellSound = AudioClip::Create("sell_worker", 0.5f);
    slot.upgradeSound = AudioClip::Create("upgrade_worker", 0.5f);

    GameObject& spinnerObject = Point(go, "Spinner", {0.f, 0.f, 0.f});
    auto& spinner = spinnerObject.AddComponent<game::LuckySpinnerBrk_Qv>();
    // The spinner's own transform, at the seat's origin, so a worker placed there appears where
    // the seated one stands.
    spinner.workerParent = spinnerObject.transform();
    spinner.spinSound = AudioClip::Create("lucky_spin", 0.1f);
    spinner.finishSound = AudioClip::Create("lucky_finish", 0.6f);
    spinner.startEffect = AddEffect(spinnerObject, "StartEffect");
    spinner.completeEffect = AddEffect(spinnerObject, "CompleteEffect");
    slot.spinner = spinner;
    slot.saver = saver;
    slot.House = house;

    GameObject& lock = Point(go, "LockGroup", {0.f, 0.f, 0.f});
    AddLook(lock, Primitive::Box, {1.f, 1.6f, 1.f}, kLockColour);
    // A child of the lock group, so hiding the group hides the button along with the red box.
    saver.unlockButton =
        AddButton<game::WorldButtonBrk_Qv>(lock, "UnlockButton", {0.f, 0.f, 1.2f}, kWorldButtonPrefab);
    saver.lockGroup = lock;
    saver.ID = "slot_" + std::to_string(index);  // the same in every house: the player's house is drawn anew
    // With 10 seats and 2 locked, indices 8 and 9 start locked; these are the last places of the
    // right column, nearest the open front.
    saver.defaultLock = index >= kWorkerHouseSlotCount - kWorkerHouseLockedSlots;
    saver.slot = slot;
    saver.producer = pile;
    // Comes after the button, group, slot and producer are set, so the lock state has its objects
    // to act on.
    saver.SetLock(saver.defaultLock);

    // Both lists grow together in index order, so slots[i] and savers[i] belong to the same seat.
    house.slots.emplace_back(slot);
    house.savers.emplace_back(saver);
}

}  // namespace

// The house is kept by reference in its slots and receives them in its lists, so it must already
// be a component when this is called.
void BuildWorkerSlots(GameObject& root, game::WorkerHouseBrk_Qv& house) {
    GameObject& row = CreateChild(root, "Slots");
    for (int i = 0; i < kWorkerHouseSlotCount; ++i) BuildSlot(row, house, i);
}

}  // namespace content
