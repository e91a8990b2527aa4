/*
 * Shows a guide point when enough money is reached and retires it when a character steps on the
 * pad. Start makes the first check and subscribes to later totals, the toggler opens or closes the
 * gate through canShow, and entering the trigger saves completion.
 */
#include "game/Gameplay/World/LockHouseTutorialBrk_Qv.h"

#include "engine/core/Debug.h"
#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"
#include "game/Data/Level/CurrentWorld.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/Gameplay/Worker/House/HouseLockerBrk_Qv.h"

namespace game {

void LockHouseTutorialBrk_Qv::Start() {
    const auto world = CurrentWorld::Get();
    if (!world) return;
    isCompleted = foundation::PlayerPrefsExtension::GetBool(kCompletedKey, false);
    // The first look weighs the money in hand; every later one the total earned that the change carries.
    CheckShowTutorial(world->Money());
    totalChanged = WorldDataBrk_Qv::OnChangeTotalMoney.Subscribe(
        [this](const foundation::BigNumber& total) { CheckShowTutorial(total); });
}

void LockHouseTutorialBrk_Qv::CheckShowTutorial(const foundation::BigNumber& total) {
    // Opening the toggler does not run this check itself; the point appears at the next change of
    // the total.
    if (!canShow || isCompleted || !tutorial) return;
    // A missing locker does not hold the guide back, only a locked one does.
    if (locker && locker->IsLocked()) return;
    if (total >= tutorialMoney) tutorial->Show();
}

void LockHouseTutorialBrk_Qv::OnCharacterEnter(engine::CharacterController&) {
    // Stepping on the pad before the point is shown does not use up the guide.
    if (!tutorial || !tutorial->IsShowing()) return;
    foundation::PlayerPrefsExtension::SetBool(kCompletedKey, true);
    isCompleted = true;
    tutorial->Hide();
    engine::Debug::Log("Enter");
}

}  // namespace game
