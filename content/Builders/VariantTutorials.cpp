/*
 * Builds the first-steps guides in three separate places: on the HUD, in the world scene and in a
 * house's player-only marks. Each public function makes the guide objects, adds their components
 * and connects them to the targets they point at. The attack lesson spans two of these places: the
 * world's trigger zone and the HUD's two hints are built by different functions and are tied
 * together by one shared id. The line guides use the same line prefab, either as an instance made
 * here or as a template handed on.
 */
#include "content/Builders/VariantTutorials.h"

#include <string>

#include "content/Builders/ChildObject.h"
#include "content/Builders/HudButton.h"
#include "content/Builders/UiKit.h"
#include "content/Prefabs/Prefabs.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/Gameplay/World/TutorialLine_Qv.h"
#include "variant/Scripts/Datas/WorkerData_Qv.h"
#include "variant/Scripts/GUI/ButtonTutorial_Qv.h"
#include "variant/Scripts/GUI/ClickButtonTutorial_Qv.h"
#include "variant/Scripts/GUI/MovingTutorial_Qv.h"
#include "variant/Scripts/InGame/Map/BuyTutorial_Qv.h"
#include "variant/Scripts/InGame/Map/CollectMoneyTutorial_Qv.h"
#include "variant/Scripts/InGame/Map/LockBaseTutorials_Qv.h"
#include "variant/Scripts/InGame/Map/LockerGroup_Qv.h"
#include "variant/Scripts/InGame/Map/MoneyProducer_Qv.h"
#include "variant/Scripts/InGame/Map/TutorialZone_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerHouse_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerSlot_Qv.h"

namespace content {

using namespace engine;

namespace {

constexpr TextStyle kHintText{30, TextAnchor::MiddleCenter};
// In the action set a walking player has (hidden while he flies), low on the right where a thumb rests,
// clear of the jump count and the waiting money; its hint beside it, to the left.
constexpr const char* kWalkingActionsPath = "ActionGroup/NormalGroup";
// The hint is at the same height as the button and 170 units to its left.
constexpr Vector2 kAttackAt{-60.f, 60.f};
constexpr Vector2 kAttackHintAt{-230.f, 60.f};
// The hand drags from the lower left's middle to the right and back up, as a thumb on the stick.
constexpr Vector2 kMoveHintAt{-250.f, -500.f};
// The last point repeats the first, so the hand's path is a closed loop.
constexpr Vector2 kHandPath[] = {{0.f, 0.f}, {150.f, 0.f}, {150.f, 150.f}, {0.f, 0.f}};
constexpr float kHandSeconds = 2.f;
constexpr int kHintSortingOrder = 5;  // over the HUD, under the click hint's own canvas
// A seated first worker earns this in a few seconds: soon enough to be the first thing to collect.
constexpr double kTutorialMoney = 5.0;

void BuildMoveHint(GameObject& canvasRoot) {
    GameObject& hint = Panel(canvasRoot, "MovingTutorial", {400.f, 400.f}, kMoveHintAt);
    Label(hint, "Caption", {400.f, 60.f}, {75.f, 230.f}, kHintText).text = "Drag to move";
    auto& moving = hint.AddComponent<variant::MovingTutorial_Qv>();
    moving.time = kHandSeconds;
    // Incremented before use, so the points are named Path1 to Path4.
    int number = 0;
    for (const Vector2 at : kHandPath) {
        // The points are tiny panels without a picture, there just for their transforms. They are
        // added in the order of the array, which is the order of the path.
        GameObject& point = Panel(hint, "Path" + std::to_string(++number), {1.f, 1.f}, at);
        moving.paths.emplace_back(point.transform());
    }
    // The hand starts on the first path point, so it doesn't jump when the movement begins.
    moving.hand =
        Picture(hint, "Hand", {90.f, 90.f}, kHandPath[0], Sprite("TutorialHand", {90.f, 90.f})).transform();
}

void BuildAttackZone(GameObject& root, const VariantRoadTutorialsLayout& layout) {
    GameObject& zone = CreateChild(root, "AttackZone");
    zone.transform().SetPosition(layout.zoneCenter);
    auto& volume = zone.AddComponent<BoxCollider>();
    // A trigger, so the strip across the road doesn't block the player.
    volume.isTrigger = true;
    volume.SetSize(layout.zoneSize);
    // Must be the id that BuildVariantHudTutorials gives its hints, or the zone would have no hint
    // to start.
    zone.AddComponent<variant::TutorialZone_Qv>().id = kVariantAttackTutorialId;
}

void BuildBuyGuide(GameObject& root, const VariantRoadTutorialsLayout& layout) {
    GameObject& go = CreateChild(root, "BuyTutorial");
    auto& guide = go.AddComponent<variant::BuyTutorial_Qv>();
    guide.workerData = Resources::Load<variant::WorkerData_Qv>(layout.buyWorker);
    // A wrong path is logged but doesn't stop the build: the guide is still made, with null worker
    // data.
    if (!guide.workerData)
        Debug::LogError(std::string("[VariantTutorials] no worker at ") + layout.buyWorker);
    guide.showNumb = layout.buyShowNumb;
    // The buy guide gets a line of its own at once, as its child. If no line could be made, the
    // guide's pointer is null.
    GameObject* line = Instantiate(Prefab::Find(kTutorialLinePrefab), &go.transform());
    guide.line = line ? line->GetComponent<game::TutorialLine_Qv>() : nullptr;
}

}  // namespace

void BuildVariantHudTutorials(GameObject& hudRoot) {
    Transform* walking = hudRoot.transform().Find(kWalkingActionsPath);
    if (!walking) Debug::LogError("[VariantTutorials] the HUD has no walking action set; no attack button");
    // Returns before anything is created, so a HUD without the walking set gets neither the button
    // nor its hints.
    if (!walking) return;
    GameObject& actions = walking->gameObject();
    Button* attack = HudActionButton(actions, "AttackButton", kAttackAt, "Attack").GetComponent<Button>();
    // This component hangs from the HUD root, while the small hint below is put in the walking set
    // and so is hidden along with the button. Both refer to the same button and the same id.
    auto& tutorial = CreateChild(hudRoot, "AttackTutorial").AddComponent<variant::ButtonTutorial_Qv>();
    tutorial.id = kVariantAttackTutorialId;
    tutorial.attackButton = attack;
    // Looked up on the root object itself, so the caller must pass the object that has the Canvas.
    tutorial.canvas = hudRoot.GetComponent<Canvas>();
    GameObject& hint = Panel(actions, "AttackHint", {240.f, 60.f}, kAttackHintAt);
    Label(hint, "Caption", {240.f, 60.f}, {}, kHintText).text = "Tap to hit!";
    auto& clickHint = hint.AddComponent<variant::ClickButtonTutorial_Qv>();
    clickHint.button = attack;
    clickHint.id = kVariantAttackTutorialId;
}

void BuildVariantRoadTutorials(const VariantRoadTutorialsLayout& layout) {
    GameObject& root = GameObject::Create(kVariantTutorialsName);
    GameObject& canvasObject = CreateChild(root, "TutorialCanvas");
    // The moving hand has a canvas of its own here because it needs another sorting order than the
    // HUD. The zone and the buy guide are world objects and stay outside it.
    canvasObject.AddComponent<Canvas>().sortingOrder = kHintSortingOrder;
    BuildMoveHint(canvasObject);
    BuildAttackZone(root, layout);
    BuildBuyGuide(root, layout);
}

void BuildVariantHouseTutorials(GameObject& playerMarks, const variant::WorkerHouse_Qv& house,
                                variant::LockerGroup_Qv& pad) {
    GameObject& root = CreateChild(playerMarks, kVariantTutorialsName);
    // Both guides below are given the prefab as a template, unlike the buy guide, which is given a
    // finished line.
    const Prefab line = Prefab::Find(kTutorialLinePrefab);
    auto& collect =
        CreateChild(root, "CollectMoneyTutorial").AddComponent<variant::CollectMoneyTutorial_Qv>();
    collect.tutorialMoney = foundation::BigNumber(kTutorialMoney);
    collect.lineTemplate = line;
    // Empty slots and slots without a producer are skipped, so the guide's list holds no nulls but
    // can be shorter than the house's slot list.
    for (const auto& slot : house.slots) {
        if (slot && slot->moneyProducer) collect.producers.push_back(slot->moneyProducer);
    }
    auto& lock = CreateChild(root, "LockBaseTutorials").AddComponent<variant::LockBaseTutorials_Qv>();
    lock.lineTemplate = line;
    lock.lockerGroup = pad;
}

}  // namespace content
