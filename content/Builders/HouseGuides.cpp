/*
 * Hangs the tutorial guides on a house template and fills their references from parts built
 * earlier. The lock pointer needs the pad and the locker that BuildHouseLock makes, and the money
 * guide collects the producers present at that moment, so both steps have to run first. The
 * deposit pointer hangs on the root, outside the player's marks.
 */
#include "content/Builders/HouseGuides.h"

#include "content/Builders/ChildObject.h"
#include "content/Builders/HouseLock.h"
#include "content/Prefabs/Prefabs.h"
#include "engine/core/Debug.h"
#include "engine/resources/Prefab.h"
#include "game/Gameplay/Worker/House/MoneyProducerBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Gameplay/World/CollectMoneyTutorialBrk_Qv.h"
#include "game/Gameplay/World/LockHouseTutorialBrk_Qv.h"
#include "game/Gameplay/World/TutorialPointBrk_Qv.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/TogglerGroup_Qv.h"

namespace content {

using namespace engine;

namespace {

// Earned before the lock pad is pointed out: enough that bots may have come by.
const foundation::BigNumber kLockTutorialMoney(300.0);
// A pile worth walking to.
const foundation::BigNumber kCollectTutorialMoney(10.0);

// Adds the point to the object it is given, so the caller decides what the pointer marks: a fresh
// child for the deposit, the pad itself for the lock.
game::TutorialPointBrk_Qv& AddPoint(GameObject& go) {
    auto& point = go.AddComponent<game::TutorialPointBrk_Qv>();
    point.lineTemplate = Prefab::Find(kTutorialLinePrefab);
    return point;
}

void BuildDepositPointer(GameObject& root, game::WorkerHouseBrk_Qv& house) {
    GameObject& go = CreateChild(root, kStealTutorialName);
    // Placed in world space from the house's steal point; without one the pointer stays at the
    // template's origin.
    if (house.StealPoint) go.transform().SetPosition(house.StealPoint->position());
    house.stealTutorial = AddPoint(go);
}

// On the pad's own trigger volume, so stepping on the pad is what ends it.
void BuildLockPointer(Transform& playerMarks, game::WorkerHouseBrk_Qv& house) {
    Transform* pad = playerMarks.Find(kLockPadName);
    if (!pad) {
        Debug::LogError("[HouseGuides] " + house.gameObject().name() + " has no lock pad; no lock pointer");
        return;
    }
    auto& pointer = pad->gameObject().AddComponent<game::LockHouseTutorialBrk_Qv>();
    pointer.tutorialMoney = kLockTutorialMoney;
    pointer.tutorial = AddPoint(pad->gameObject());
    pointer.locker = house.locker;
    // Closed to begin with, then handed to the house's toggler; in a house without a toggler
    // nothing here opens it.
    pointer.SetState(false);
    if (house.toggler) house.toggler->toggles.emplace_back(&pointer);
}

void BuildCollectMoneyGuide(Transform& playerMarks, GameObject& root) {
    GameObject& go = CreateChild(playerMarks.gameObject(), kCollectMoneyTutorialName);
    auto& guide = go.AddComponent<game::CollectMoneyTutorialBrk_Qv>();
    guide.tutorialMoney = kCollectTutorialMoney;
    guide.lineTemplate = Prefab::Find(kTutorialLinePrefab);
    // Searches from the root, as the piles needn't lie under the marks, and `true` takes in
    // inactive ones. The list is taken once, so producers added later are missed.
    for (auto* producer : root.GetComponentsInChildren<game::MoneyProducerBrk_Qv>(true))
        guide.producers.emplace_back(producer);
}

}  // namespace

void BuildHouseGuides(GameObject& root, game::WorkerHouseBrk_Qv& house) {
    // Needs no marks, so it is built before the check and stands even when the other guides are
    // skipped.
    BuildDepositPointer(root, house);
    Transform* playerMarks = root.transform().Find("Toggler/PlayerMarks");
    if (!playerMarks) {
        Debug::LogError("[HouseGuides] " + root.name() + " has no Toggler/PlayerMarks; no house guides");
        return;
    }
    BuildLockPointer(*playerMarks, house);
    BuildCollectMoneyGuide(*playerMarks, root);
}

}  // namespace content
