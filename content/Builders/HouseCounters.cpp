/*
 * Adds the player's counters to a house template whose PlayerMarks branch already stands. The
 * deposit behaviour goes onto a volume that is already there, while the two pads are built as
 * children of the marks and so show and hide with them. Both pads pair a world button with the
 * component that uses it.
 */
#include "content/Builders/HouseCounters.h"

#include "content/Builders/ChildObject.h"
#include "content/Builders/Look.h"
#include "content/Prefabs/Prefabs.h"
#include "engine/core/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Prefab.h"
#include "game/Gameplay/Worker/House/CollectAllGroup_Qv.h"
#include "game/Gameplay/Worker/House/SellWorkerButtonBrk_Qv.h"
#include "game/Gameplay/Worker/House/StealTriggerBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Gameplay/World Button/TextButtonPoint_Qv.h"
#include "game/Gameplay/World Button/WorldButtonBrk_Qv.h"

namespace content {

using namespace engine;

namespace {

constexpr float kHalf = kWorkerHouseSize * 0.5f;
constexpr Vector3 kPadSize{1.6f, 1.f, 1.6f};
const Color kSellColour{0.9f, 0.5f, 0.2f};
const Color kCollectColour{0.3f, 0.85f, 0.35f};

GameObject& Pad(GameObject& parent, const char* name, Vector3 local, Color colour) {
    GameObject& pad = CreateChild(parent, name);
    pad.transform().SetLocalPosition(local);
    auto& volume = pad.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.SetSize(kPadSize);
    GameObject& look = CreateChild(pad, "Look");
    look.transform().SetLocalPosition({0.f, -kPadSize.y * 0.5f + 0.02f, 0.f});
    AddLook(look, Primitive::Box, {kPadSize.x, 0.04f, kPadSize.z}, colour);
    return pad;
}

void BuildSellPad(GameObject& marks) {
    // The pad reaches 0.8 from its centre, so at 1.2 past the front its near edge stays 0.4 clear
    // of the plot. The collect pad mirrors it at x = 2.5.
    GameObject& pad = Pad(marks, kSellPadName, {-2.5f, kPadSize.y * 0.5f, kHalf + 1.2f}, kSellColour);
    auto& button = pad.AddComponent<game::WorldButtonBrk_Qv>();
    button.followerTemplate = Prefab::Find(kWorldButtonPrefab);
    auto& sell = pad.AddComponent<game::SellWorkerButtonBrk_Qv>();
    sell.button = button;
    GameObject& burst = CreateChild(pad, "SellParticle");
    sell.sellParticle = burst.AddComponent<ParticleSystem>();
}

void BuildCollectAllPad(GameObject& marks, game::WorkerHouseBrk_Qv& house) {
    GameObject& pad = Pad(marks, kCollectAllPadName, {2.5f, kPadSize.y * 0.5f, kHalf + 1.2f}, kCollectColour);
    auto& button = pad.AddComponent<game::TextButtonPoint_Qv>();
    button.followerTemplate = Prefab::Find(kTextButtonPrefab);
    auto& group = pad.AddComponent<game::CollectAllGroup_Qv>();
    group.multiplier = kCollectAllMultiplier;
    // Collecting concerns the whole house, so this group gets the house as well as its button; the
    // sell pad is wired to its button alone.
    group.house = house;
    group.button = button;
    GameObject& board = CreateChild(pad, "TotalBoard");
    board.transform().SetLocalPosition({0.f, 2.f, 0.f});
    auto& text = board.AddComponent<TextMesh>();
    text.fontSize = 24.f;
    group.totalMoneyText = text;
}

}  // namespace

void BuildHouseCounters(GameObject& root, game::WorkerHouseBrk_Qv& house) {
    Transform* deposit = root.transform().Find(kDepositTriggerPath);
    Transform* marks = root.transform().Find("Toggler/PlayerMarks");
    // Checked before anything is added, so a template lacking either part is left as it was.
    if (!deposit || !marks) {
        Debug::LogError("[HouseCounters] " + root.name() + " has no player marks with a deposit volume");
        return;
    }
    deposit->gameObject().AddComponent<game::StealTriggerBrk_Qv>().workerHouse = house;
    BuildSellPad(marks->gameObject());
    BuildCollectAllPad(marks->gameObject(), house);
}

}  // namespace content
