/*
 * Shows a guide line to the lock pad until the player has used the pad once. Update waits until
 * the house is unlocked and the tutorial not yet done, then ShowTutorial spawns a pooled line from
 * the player to the pad. The pad's lockedBase event leads to CompleteTutorial, which saves the
 * completion, tells the listeners and returns the line to the pool.
 */
#include "variant/Scripts/InGame/Map/LockBaseTutorials_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"
#include "foundation/Scripts/Pool/PoolObjects.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
#include "variant/Scripts/InGame/Map/HouseLocker_Qv.h"
#include "variant/Scripts/InGame/Map/LockerGroup_Qv.h"

namespace variant {

bool LockBaseTutorials_Qv::IsCompleted() {
    return foundation::PlayerPrefsExtension::GetBool(kCompletedKey, false);
}

void LockBaseTutorials_Qv::Start() {
    if (lockerGroup) {
        onLocked = lockerGroup->lockedBase.Subscribe([this] { CompleteTutorial(); });
    } else {
        engine::Debug::LogWarning("[LockBaseTutorials] " + gameObject().name() + ": no lock pad to lead to");
    }
    isCompleted = IsCompleted();
    if (isCompleted) gameObject().SetActive(false);
}

void LockBaseTutorials_Qv::Update() {
    if (isShowing || !lockerGroup || !lockerGroup->locker) return;
    // Asks the saved flag, so a completion stored under the same key elsewhere also keeps the line
    // away.
    if (lockerGroup->locker->IsLocked || IsCompleted()) return;
    ShowTutorial();
}

void LockBaseTutorials_Qv::ShowTutorial() {
    engine::Debug::Log("ShowTutorial");
    // Set before the spawn, so a bad template is reported once and not retried every frame.
    isShowing = true;
    auto* line = foundation::PoolObjects::Ins().Spawn<game::TutorialLine_Qv>(
        lineTemplate, transform().position(), engine::Quaternion::Euler(90.f, 0.f, 0.f));
    if (!line) {
        engine::Debug::LogError("[LockBaseTutorials] " + gameObject().name() +
                                ": its line template is no guide line");
        return;
    }
    currentLine = line;
    const GameplayManager_Qv* gameplay = GameplayManager_Qv::Ins();
    Player_Qv* player = gameplay ? gameplay->player.get() : nullptr;
    line->SetTarget(player ? &player->transform() : nullptr,
                    lockerGroup ? &lockerGroup->transform() : nullptr);
}

void LockBaseTutorials_Qv::CompleteTutorial() {
    // The pad raises its event at each later lock as well; this keeps OnCompleted to one call.
    if (isCompleted) return;
    // Saved before the event, so a listener that asks IsCompleted already gets true.
    foundation::PlayerPrefsExtension::SetBool(kCompletedKey, true);
    isCompleted = true;
    OnCompleted.Invoke();
    // The player may lock the house before a line was ever shown, and then there is nothing to
    // recycle.
    if (!currentLine) return;
    currentLine->Recycle();
    currentLine.reset();
    gameObject().SetActive(false);
}

}  // namespace variant
