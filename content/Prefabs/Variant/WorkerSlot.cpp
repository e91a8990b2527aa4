#include "content/Builders/ChildObject.h"
#include "content/Builders/Look.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "content/Registry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Prefab.h"
#include "variant/Scripts/InGame/Map/MoneyProducer_Qv.h"
#include "variant/Scripts/InGame/Map/PlayerTriggerArea_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerSlotSaver_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerSlot_Qv.h"
#include "variant/Scripts/InGame/Map/WorldButton_Qv.h"
#include "variant/Scripts/InGame/Map/WorldRandomButton_Qv.h"
#include "variant/Scripts/InGame/Map/WorldSellButton_Qv.h"
#include "variant/Scripts/InGame/Map/WorldSkipWaitButton_Qv.h"

namespace content {

using namespace engine;

namespace {

// Local space: the seat at the origin, facing +z, where the arriving worker walks from.
constexpr float kPadSize = 1.4f;
constexpr float kApproach = 1.2f;  // the move point, in front of the seat
// The money pad lies at the move point, so a worker walking in stands on it; the buttons show while the
// player stands anywhere by the seat.
constexpr float kMoneyPadSize = 1.f;
constexpr Vector3 kButtonAreaSize{1.2f, 2.f, 2.6f};
constexpr float kTextHeight = 2.2f;
// The player is told of what his body touches above the knees: a pad's volume rises that high.
constexpr float kPadTriggerHeight = 3.f;
const Color kPadColour{0.9f, 0.85f, 0.6f};
const Color kMoneyPadColour{0.95f, 0.8f, 0.2f};
const Color kLockColour{0.4f, 0.4f, 0.45f};

GameObject& Point(GameObject& root, const char* name, Vector3 local) {
    GameObject& point = CreateChild(root, name);
    point.transform().SetLocalPosition(local);
    return point;
}

variant::PlayerTriggerArea_Qv& TriggerArea(GameObject& object, Vector3 size) {
    auto& volume = object.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.SetSize(size);
    return object.AddComponent<variant::PlayerTriggerArea_Qv>();
}

template <typename Button>
engine::Ref<Button> AddButton(GameObject& object, variant::PlayerTriggerArea_Qv& area, const char* follower) {
    auto& button = object.AddComponent<Button>();
    button.area = area;
    button.followerTemplate = Prefab::Find(follower);
    return button;
}

variant::MoneyProducer_Qv& BuildMoneyPad(GameObject& root) {
    GameObject& pad = Point(root, "MoneyPad", {0.f, 0.02f, kApproach});
    AddLook(pad, Primitive::Quad, {kMoneyPadSize, 0.f, kMoneyPadSize}, kMoneyPadColour);
    auto& producer = pad.AddComponent<variant::MoneyProducer_Qv>();
    producer.triggerArea = TriggerArea(pad, {kMoneyPadSize, kPadTriggerHeight, kMoneyPadSize});
    GameObject& text = Point(pad, "MoneyText", {0.f, kTextHeight, 0.f});
    auto& label = text.AddComponent<TextMesh>();
    label.color = Color::yellow;
    producer.moneyText = label;
    return producer;
}

void BuildButtons(GameObject& root, variant::WorkerSlot_Qv& slot) {
    GameObject& buttons = Point(root, "Buttons", {0.f, 1.f, kApproach * 0.5f});
    auto& area = TriggerArea(buttons, kButtonAreaSize);
    slot.sellButton = AddButton<variant::WorldSellButton_Qv>(buttons, area, kVariantTextButtonPrefab);
    slot.stealButton = AddButton<variant::WorldButton_Qv>(buttons, area, kVariantBuyButtonPrefab);
    slot.randomButton = AddButton<variant::WorldRandomButton_Qv>(buttons, area, kVariantRandomButtonPrefab);
    slot.skipWaitButton = AddButton<variant::WorldSkipWaitButton_Qv>(buttons, area, kVariantSkipButtonPrefab);
}

// The lock's look and its unlock button, shown while the slot is locked.
void BuildLock(GameObject& root, variant::WorkerSlotSaver_Qv& saver) {
    GameObject& lock = Point(root, "LockGroup", Vector3::zero);
    GameObject& cage = Point(lock, "Cage", {0.f, 0.6f, 0.f});
    AddLook(cage, Primitive::Box, {1.f, 1.2f, 1.f}, kLockColour);
    GameObject& unlock = Point(lock, "Unlock", {0.f, 1.f, kApproach * 0.5f});
    auto& area = TriggerArea(unlock, kButtonAreaSize);
    saver.unlockButton = AddButton<variant::WorldButton_Qv>(unlock, area, kVariantBuyButtonPrefab);
    saver.lockGroup = lock;
    lock.SetActive(false);
}

void BuildSlot(GameObject& root) {
    GameObject& pad = CreateChild(root, "Pad");
    pad.transform().SetLocalPosition({0.f, 0.01f, 0.f});
    AddLook(pad, Primitive::Quad, {kPadSize, 0.f, kPadSize}, kPadColour);
    auto& slot = root.AddComponent<variant::WorkerSlot_Qv>();
    slot.workerTemplate = Prefab::Find(kVariantWorkerPrefab);
    slot.characterSlot = Point(root, "CharacterSlot", Vector3::zero).transform();
    slot.movePoint = Point(root, "MovePoint", {0.f, 0.f, kApproach}).transform();
    slot.vfxPoint = Point(root, "VfxPoint", {0.f, 1.f, 0.f}).transform();
    slot.moneyProducer = BuildMoneyPad(root);
    BuildButtons(root, slot);
    // Its own object, so hiding the slot hides what the saver shows.
    auto& saver = root.AddComponent<variant::WorkerSlotSaver_Qv>();
    saver.slot = slot;
    saver.producer = slot.moneyProducer;
    BuildLock(root, saver);
}

}  // namespace

void RegisterVariantSlotPrefab() { RegisterPrefab(kVariantSlotPrefab, BuildSlot); }

}  // namespace content
